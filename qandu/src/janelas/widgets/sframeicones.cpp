#include "widgets/sframeicones.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "core/sdebug.h"

SFrameIcones::SFrameIcones(QWidget* parent, int tipoLayout, int tipoExibicao)
    : QFrame(parent), classe(QStringLiteral("SFrameIcones")), tipoLayout(tipoLayout), tipoExibicao(tipoExibicao)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    grade = new QGridLayout(this);
    grade->setContentsMargins(1, 1, 1, 1);
}

SFrameIcones::~SFrameIcones()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    limpar();
}

void SFrameIcones::addItem(QString toolTip, QPixmap icone)
{
    SDEBUG(1, "> addItem() %s\n", SDEBUG_TXT(toolTip));
    if (toolTip.isEmpty())
        return;
    auto* icon = new QLabel(this);
    auto* texto = new QLabel(this);
    if (tipoLayout == 0) {
        const int c = grade->columnCount();
        grade->addWidget(icon, 0, c);
        grade->addWidget(texto, 1, c);
    } else {
        auto* linha = new QHBoxLayout;
        linha->addWidget(icon);
        linha->addWidget(texto);
        linha->addStretch();
        grade->addLayout(linha, grade->rowCount(), 0);
    }
    if (icone.isNull())
        icone.load(QStringLiteral(":/main/imagens/0.png"));
    icon->setPixmap(icone);
    icon->setToolTip(toolTip);
    texto->setText(toolTip);
    if (tipoExibicao == 0)
        texto->hide();
    else if (tipoExibicao == 1)
        icon->hide();
    labels.append(icon);
    labels.append(texto);
}

void SFrameIcones::limpar()
{
    SDEBUG(1, " %s\n", "> limpar()");
    while (!labels.isEmpty()) {
        QLabel* l = labels.takeFirst();
        grade->removeWidget(l);
        delete l;
    }
}
