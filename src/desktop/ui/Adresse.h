#pragma once
// The address window: type an internet address and go there in the HTML window.

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;

namespace kelvano {

class frmTip;
class ImageControl;

class Adresse : public QWidget {
public:
    explicit Adresse(frmTip& main);
    ~Adresse() override;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    ImageControl* CommandVorA = nullptr;  // the go button's resting look, above it
    ImageControl* CommandVor = nullptr;

    // Goes to the address as typed in the HTML window, then closes for good.
    void CommandVor_Click();
    // Shows the resting look of the go button again.
    void Nullschalteradresse();
    // A completed navigation: its address on top of the list, shown in the combo.
    void addressCompleted(const QString& url);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The main window may go first (its end closes this window, which is deleted later).
    QPointer<frmTip> m_main;
};

// What the combo shows before the first address: a news site.
inline constexpr const char* DefaultAddress = "www.tagesschau.de";

}  // namespace kelvano
