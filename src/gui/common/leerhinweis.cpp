/*
 * Lays a label over a view's viewport and switches it together with the view's accessible
 * description.
 */
#include "leerhinweis.h"
#include "core/model/stringtabelle.h"

#include <QAbstractItemView>
#include <QVBoxLayout>

namespace tad::ui {

LeerHinweis::LeerHinweis(QAbstractItemView *ansicht, int textNr)
    : QLabel(LadeText(textNr), ansicht->viewport()), m_ansicht(ansicht)
{
    setObjectName(QStringLiteral("lblLeer"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    // The layout belongs to the viewport, so the label stays centred when the view is resized.
    auto *lay = new QVBoxLayout(ansicht->viewport());
    lay->addWidget(this, 0, Qt::AlignCenter);
    setzen(false);
}

void LeerHinweis::setzen(bool leer)
{
    setVisible(leer);
    m_ansicht->setAccessibleDescription(leer ? text() : QString());
}

} // namespace tad::ui
