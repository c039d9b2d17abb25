#include "onboardareas/frmrelatorioacaoembarcadaymr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/sdebug.h"
#include "core/statusembarque.h"

frmRelatorioAcaoEmbarcadaYmr::frmRelatorioAcaoEmbarcadaYmr(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("dlgRelatorioAcaoEmbarcadaYmr"));
    resize(400, 300);
    setWindowTitle(tr("Relatório de Ações Embarcadas - Ymr"));
    auto* vbox = new QVBoxLayout(this);
    auto* lblLista = new QLabel(tr("Lista de ações embarcadas Ymr:"), this);
    lblLista->setObjectName(QStringLiteral("lblLista"));
    lstwAcoesEmbarcadas = new QListWidget(this);
    lstwAcoesEmbarcadas->setObjectName(QStringLiteral("lstwAcoesEmbarcadas"));
    lblStatusEmbarqueAcoesYmr = new QLabel(this);
    lblStatusEmbarqueAcoesYmr->setObjectName(QStringLiteral("lblStatusEmbarqueAcoesYmr"));
    lblStatusEmbarqueAcoesYmr->setTextFormat(Qt::RichText);
    auto* btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    vbox->addWidget(lblLista);
    vbox->addWidget(lstwAcoesEmbarcadas);
    vbox->addWidget(lblStatusEmbarqueAcoesYmr);
    vbox->addLayout(botoes);
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        limpar();
        close();
    });
}

frmRelatorioAcaoEmbarcadaYmr::~frmRelatorioAcaoEmbarcadaYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRelatorioAcaoEmbarcadaYmr::limpar()
{
    SDEBUG(8, " %s\n", " > limpar()");
    veioid = 0;
    lstwAcoesEmbarcadas->clear();
}

void frmRelatorioAcaoEmbarcadaYmr::setAcoesEmbarcadas(const QList<QStringList>& linhas)
{
    SDEBUG(8, " %s\n", " > setAcoesEmbarcadas()");
    lstwAcoesEmbarcadas->clear();
    for (const QStringList& linha : linhas) {
        auto* item = new QListWidgetItem(linha.value(2), lstwAcoesEmbarcadas);
        item->setData(Qt::UserRole, linha.value(1));
    }
}

void frmRelatorioAcaoEmbarcadaYmr::setStatusEmbarque(char status, const QString& data)
{
    lblStatusEmbarqueAcoesYmr->setText(textoStatusEmbarque("frmRelatorioAcaoEmbarcadaYmr", status, data));
}

// answers
void frmRelatorioAcaoEmbarcadaYmr::getAcaoEmbarcadaAtualQb900Ok(uint16_t, QString) {}
