#pragma once
// Small helpers shared by tests of any kind (header only, no link dependencies).

#include <QLocale>
#include <QString>

#include <ostream>

// Failure messages show a QString as its text, not as bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kelvano::test {

// The German number and date formats for as long as it lives.
class GermanLocale {
public:
    GermanLocale() : m_old(QLocale()) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(m_old); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

private:
    QLocale m_old;
};

}  // namespace kelvano::test
