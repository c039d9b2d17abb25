#include "keypad/frmlayoutatualwrp8.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>

#include "core/sdebug.h"

frmLayoutAtualWrp8::frmLayoutAtualWrp8(QWidget* parent)
    : QDialog(parent)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("frmLayoutAtualWrp8"));
    resize(666, 533);
    setWindowTitle(tr("Layout Atual Wrp8 "));
    auto* grade = new QGridLayout(this);
    grade->setObjectName(QStringLiteral("gridLayout"));
    auto* topo = new QWidget(this);
    topo->setObjectName(QStringLiteral("widget"));
    auto* gradeTopo = new QGridLayout(topo);
    gradeTopo->setObjectName(QStringLiteral("gridLayout_2"));
    auto* rotulo = new QLabel(tr("LayOut: "), topo);
    rotulo->setObjectName(QStringLiteral("label"));
    rotulo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    lblNomeLayout = new QLabel(QStringLiteral("----------"), topo);
    lblNomeLayout->setObjectName(QStringLiteral("lblNomeLayout"));
    lblNomeLayout->setTextFormat(Qt::PlainText);
    gradeTopo->addWidget(rotulo, 0, 0);
    gradeTopo->addWidget(lblNomeLayout, 0, 1);
    tblMacros = new QTableWidget(0, 3, this);
    tblMacros->setObjectName(QStringLiteral("tblMacros"));
    tblMacros->setHorizontalHeaderLabels({tr("Tecla"), tr("Macro"), tr("Texto da Macro")});
    tblMacros->horizontalHeader()->setStretchLastSection(true);
    tblMacros->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* btnFechar = new QPushButton(tr("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    grade->addWidget(topo, 0, 0, 1, 2);
    grade->addWidget(tblMacros, 1, 0, 1, 2);
    grade->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    grade->addWidget(btnFechar, 2, 1);
    QMetaObject::connectSlotsByName(this);
}

frmLayoutAtualWrp8::~frmLayoutAtualWrp8()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutAtualWrp8::carregarLayout(const QString& nome, const QList<uint32_t>& teclas,
                                        const QList<uint32_t>& macros, const QStringList& textos)
{
    lblNomeLayout->setText(nome);
    for (int i = 0; i < teclas.size(); ++i) {
        tblMacros->insertRow(i);
        tblMacros->setItem(i, 0, new QTableWidgetItem(QStringLiteral("F%1").arg(int64_t(teclas.at(i)) - 1)));
        tblMacros->setItem(i, 1, new QTableWidgetItem(tr("Macro %1").arg(macros.value(i))));
        tblMacros->setItem(i, 2, new QTableWidgetItem(textos.value(i)));
    }
    tblMacros->resizeColumnsToContents();
    tblMacros->horizontalHeader()->setStretchLastSection(true);
}

void frmLayoutAtualWrp8::on_btnFechar_clicked()
{
    close();
}
