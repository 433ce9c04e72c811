#include "design/ui/Info.h"

#include "engine/ui/frmTip.h"

namespace kelvano {

Info::Info(frmTip& main) : m_main(main) {
    setObjectName(QStringLiteral("Info"));
    setAttribute(Qt::WA_DeleteOnClose);
}

Info::~Info() {
    if (m_main.info == this) m_main.info = nullptr;
}

}  // namespace kelvano
