#include "guidance/frmmsgpopup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMsgPopup::frmMsgPopup(QWidget* parent, int totalGrupos, const QStringList& gruposNaoEmbarcados,
                         const QStringList& veiculosSemEquipamento)
    : QDialog(parent)
{
    const QString texto = mensagem(totalGrupos);
    setObjectName(QStringLiteral("frmMsgPopup"));
    setWindowTitle(tr("Dialog"));
    resize(625, 411);

    auto* groupBox = new QGroupBox(tr("ATENÇÃO"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    QFont negrito = groupBox->font();
    negrito.setWeight(75);
    groupBox->setFont(negrito);
    groupBox->setAlignment(Qt::AlignCenter);
    groupBox->setMaximumSize(650, 160);
    auto* pltAviso = new QPlainTextEdit(groupBox);
    pltAviso->setObjectName(QStringLiteral("pltAviso"));
    pltAviso->setReadOnly(true);
    pltAviso->setTextInteractionFlags(Qt::NoTextInteraction);
    pltAviso->setMinimumWidth(300);
    pltAviso->setMaximumSize(560, 90);
    QFont normal = pltAviso->font();
    normal.setWeight(50);
    pltAviso->setFont(normal);
    pltAviso->setLayoutDirection(Qt::RightToLeft);
    pltAviso->setAutoFillBackground(true);
    pltAviso->setFrameShape(QFrame::StyledPanel);
    pltAviso->setFrameShadow(QFrame::Sunken);
    pltAviso->setCenterOnScroll(false);
    auto* gridLayout = new QGridLayout(groupBox);
    gridLayout->addWidget(pltAviso, 0, 0);

    auto lista = [this](const char* nome) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(nome));
        l->setMaximumWidth(250);
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setSortingEnabled(true);
        return l;
    };
    auto* lblGrupos = new QLabel(tr("Grupo(s) não embarcados :"), this);
    lblGrupos->setObjectName(QStringLiteral("lblGrupos"));
    QListWidget* lstwGrupos = lista("lstwGrupos");
    lstwGrupos->setLayoutDirection(Qt::LeftToRight);
    auto* lblVeiculos = new QLabel(tr("Veículo(s) sem equipamento compativel :"), this);
    lblVeiculos->setObjectName(QStringLiteral("lblVeiculos"));
    QListWidget* lstwVeiculos = lista("lstwVeiculos");
    auto* btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));

    auto* vboxLayout = new QVBoxLayout(this);
    vboxLayout->addWidget(groupBox);
    auto* hboxLayout = new QHBoxLayout;
    for (auto par : {qMakePair(static_cast<QWidget*>(lblGrupos), static_cast<QWidget*>(lstwGrupos)),
                     qMakePair(static_cast<QWidget*>(lblVeiculos), static_cast<QWidget*>(lstwVeiculos))}) {
        auto* coluna = new QVBoxLayout;
        coluna->setContentsMargins(24, 0, 0, 0);
        coluna->addWidget(par.first);
        coluna->addWidget(par.second);
        hboxLayout->addLayout(coluna);
        if (par.first == lblGrupos)
            hboxLayout->addLayout(new QVBoxLayout);
    }
    vboxLayout->addLayout(hboxLayout);
    auto* botoes = new QHBoxLayout;
    botoes->addSpacerItem(new QSpacerItem(25, 20, QSizePolicy::Expanding));
    botoes->addWidget(btnFechar);
    botoes->addSpacerItem(new QSpacerItem(35, 20, QSizePolicy::MinimumExpanding));
    vboxLayout->addLayout(botoes);
    setTabOrder(lstwGrupos, lstwVeiculos);
    setTabOrder(lstwVeiculos, btnFechar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFechar, &QPushButton::clicked, this, &frmMsgPopup::on_btnFechar_clicked);

    pltAviso->textCursor().insertText(texto);
    lstwGrupos->addItems(gruposNaoEmbarcados);
    lstwVeiculos->addItems(veiculosSemEquipamento);
}

QString frmMsgPopup::mensagem(int totalGrupos)
{
    if (totalGrupos == 1)
        return tr("O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis "
                  "com os equipamentos instalados.");
    return tr("O layout possui no total") + QLatin1Char(' ') + QString::number(totalGrupos) + QLatin1Char(' ')
           + tr("grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações "
                "não são compatíveis com os equipamentos instalados.");
}

void frmMsgPopup::on_btnFechar_clicked()
{
    close();
}
