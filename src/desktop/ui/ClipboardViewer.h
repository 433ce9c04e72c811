#pragma once
// "Zwischenablage...": a small window that shows what is on the clipboard now (text, rich text,
// HTML and pictures), each kind on a page of its own, and follows the clipboard while it is open.

#include <QWidget>

class QLabel;
class QMimeData;
class QTabWidget;

namespace kelvano {

class ClipboardViewer : public QWidget {
    Q_OBJECT
public:
    explicit ClipboardViewer(QWidget* parent = nullptr);

    // Shows the clipboard's present content.
    void refresh();
    // The titles of the pages shown, in order ("Text", "RTF-Text", "HTML", "Bild").
    QStringList pageTitles() const;
    // The page with that title, or nullptr.
    QWidget* page(const QString& title) const;

private:
    void showData(const QMimeData* data);

    QTabWidget* m_pages;
    QLabel* m_empty;
    QLabel* m_formats;
};

}  // namespace kelvano
