#pragma once
// The address window: type an internet address and go there in the HTML window.

#include <QWidget>

namespace kelvano {

class frmTip;

class Adresse : public QWidget {
public:
    explicit Adresse(frmTip& main);
    ~Adresse() override;

private:
    frmTip& m_main;
};

}  // namespace kelvano
