#pragma once
// The designer window "Info  +  Fensterdesigner": information text and a live design preview.

#include <QMainWindow>

namespace kelvano {

class frmTip;

class Info : public QMainWindow {
public:
    explicit Info(frmTip& main);
    ~Info() override;

private:
    frmTip& m_main;
};

}  // namespace kelvano
