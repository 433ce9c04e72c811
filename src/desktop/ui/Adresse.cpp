#include "desktop/ui/Adresse.h"

#include "engine/ui/frmTip.h"

namespace kelvano {

Adresse::Adresse(frmTip& main) : QWidget(nullptr), m_main(main) {
    setObjectName(QStringLiteral("Adresse"));
    setAttribute(Qt::WA_DeleteOnClose);
}

Adresse::~Adresse() {
    if (m_main.adresse == this) m_main.adresse = nullptr;
}

}  // namespace kelvano
