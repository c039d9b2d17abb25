// Reports and look-ups from the monitor table's row: the dated report dialogs, the last
// positions and last commands of the main window's keys, the image and embedded-action
// reports, the point-group layout and embarked-driver look-ups and the guidance layouts.
#include <QDateTimeEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "commands/botoesdialogo.h"
#include "state/cliconf.h"
#include "monitor/frmrelatoriogrupopontosatual.h"
#include "monitor/tabelamonitor.h"

namespace {

const QString FORMATO_PEDIDO = QStringLiteral("yyyy-MM-dd hh:mm");
const QString FORMATO_ULTIMOS_COMANDOS = QStringLiteral("dd/MM/yyyy hh:mm");

// Report of the last commands and its kind.
constexpr uint32_t RELATORIO_ULTIMOS_COMANDOS = 19;
constexpr uint8_t TIPO_ULTIMOS_COMANDOS = 1;

// A wall-clock time held without a zone, so that the edits show and give it back unchanged.
QDateTime relogioDeParede(const QDateTime& dt)
{
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

QDateTimeEdit* novaDataHora(QDialog* janela, const QString& nome, const QDateTime& valor)
{
    auto* e = new QDateTimeEdit(janela);
    e->setObjectName(nome);
    e->setTimeSpec(Qt::UTC);
    e->setCalendarPopup(true);
    e->setDateTime(relogioDeParede(valor));
    return e;
}

} // namespace

bool tabelaMonitor::dialogoRelatorioDatado(const RelatorioDatado& relatorio, QString* dtIni, QString* dtFim,
                                           uint16_t* quantidade)
{
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("dlgRelatorioDatado"));
    janela.setWindowTitle(relatorio.titulo);
    auto* vertical = new QVBoxLayout(&janela);

    auto* spnQuantidade = new QSpinBox(&janela);
    spnQuantidade->setObjectName(QStringLiteral("spnQuantidade"));
    spnQuantidade->setRange(1, 999);
    spnQuantidade->setValue(10);
    spnQuantidade->setToolTip(tr("Quantidade de 1 a 999"));
    QDateTimeEdit* inicio = novaDataHora(&janela, QStringLiteral("dteInicio"), relatorio.inicio);
    QDateTimeEdit* fim = novaDataHora(&janela, QStringLiteral("dteFim"), relatorio.fim);

    auto* campos = new QHBoxLayout;
    const auto quantidadeNaLinha = [&] {
        campos->addWidget(new QLabel(tr("Quantidade"), &janela));
        campos->addWidget(spnQuantidade);
    };
    if (!relatorio.quantidadeAoFim)
        quantidadeNaLinha();
    campos->addWidget(new QLabel(relatorio.rotuloInicio, &janela));
    campos->addWidget(inicio);
    campos->addWidget(new QLabel(tr("Fim"), &janela));
    campos->addWidget(fim);
    if (relatorio.quantidadeAoFim)
        quantidadeNaLinha();
    vertical->addLayout(campos);

    vertical->addLayout(linhaOkCancelar(&janela));

    if (janela.exec() != QDialog::Accepted)
        return false;
    *dtIni = inicio->dateTime().toString(FORMATO_PEDIDO);
    *dtFim = fim->dateTime().toString(FORMATO_PEDIDO);
    *quantidade = static_cast<uint16_t>(spnQuantidade->value());
    return true;
}

void tabelaMonitor::cmdRelatorioPosicoes()
{
    relatorioPosicoesDoVeiculo(0);
}

void tabelaMonitor::relatorioPosicoesDoVeiculo(uint32_t veioid)
{
    if (!conf || (veioid == 0 && veiculoDoComando() == 0))
        return;
    // The operator's clock, sent in the service's zone.
    const QDateTime agora = conf->getDataHoraAtual();
    const RelatorioDatado relatorio{tr("Relatório de posições"), tr("Início"), agora.addDays(-7), agora, true};
    QString dtIni, dtFim;
    uint16_t quantidade = 0;
    if (!dialogoRelatorioDatado(relatorio, &dtIni, &dtFim, &quantidade))
        return;
    if (veioid == 0)
        veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    conf->limparRelatorioPosicoes();
    emit relatorioPosicoes(this, veioid, conf->converterHorarioLocalServidor(dtIni, FORMATO_PEDIDO),
                           conf->converterHorarioLocalServidor(dtFim, FORMATO_PEDIDO), quantidade);
}

void tabelaMonitor::relatorioDesde2000(const QString& titulo, const QString& rotuloInicio, SinalRelatorio sinal)
{
    if (veiculoDoComando() == 0)
        return;
    const RelatorioDatado relatorio{titulo, rotuloInicio, QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                                    QDateTime::currentDateTime(), false};
    QString dtIni, dtFim;
    uint16_t quantidade = 0;
    if (!dialogoRelatorioDatado(relatorio, &dtIni, &dtFim, &quantidade))
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit(this->*sinal)(this, veioid, dtIni, dtFim, quantidade);
}

void tabelaMonitor::cmdRelatorioMensagens()
{
    relatorioDesde2000(tr("Relatório de mensagens"), tr("Iní\u00ad" "cio"), &tabelaMonitor::relatorioMensagens);
}

void tabelaMonitor::cmdRelatorioOperacao()
{
    relatorioDesde2000(tr("Relatório de operação"), tr("Início"), &tabelaMonitor::relatorioOperacao);
}

void tabelaMonitor::cmdRelatorioLoginOnline()
{
    emit relatorioLoginOnline(this);
}

void tabelaMonitor::cmdRelatorioImagens()
{
    if (const uint32_t veioid = veiculoDoComando())
        emit getRelatorioImagens(veioid);
}

void tabelaMonitor::cmdRelatorioAcaoEmbarcadaYmr()
{
    if (const uint32_t veioid = veiculoDoComando())
        emit getLayoutAcaoEmbarcadaAtualQb900(this, veioid);
}

void tabelaMonitor::ultimasPosicoes()
{
    const uint32_t veioid = veiculoDoComando();
    if (!conf || veioid == 0)
        return;
    conf->limparRelatorioPosicoes();
    const QDateTime agora = QDateTime::currentDateTime();
    emit relatorioPosicoes(this, veioid, agora.addMonths(-3).toString(FORMATO_PEDIDO),
                           agora.toString(FORMATO_PEDIDO), 10);
}

void tabelaMonitor::ultimosComandos()
{
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    const QDateTime agora = QDateTime::currentDateTime();
    reportGetRelatorio(RELATORIO_ULTIMOS_COMANDOS, veioid, QStringLiteral("sss"),
                       {agora.addMonths(-3).toString(FORMATO_ULTIMOS_COMANDOS),
                        agora.toString(FORMATO_ULTIMOS_COMANDOS), QStringLiteral("10")},
                       TIPO_ULTIMOS_COMANDOS);
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t veioid)
{
    veioidMotoristasEmbarcados = veioid;
    emit getMotoristasEmbarcados(this, veioid);
}

void tabelaMonitor::getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                                QList<uint32_t> lytGrpPontosAtuaisIds,
                                                QStringList lytGrpPontosAtuaisNomes,
                                                QStringList gprNomelayoutPontosAtuais)
{
    if (!conf || conf->getComando(nrTicket).solicitante != this)
        return;
    auto* janela = new frmRelatorioGrupoPontosAtual(this, conf);
    janela->carregarDados(lgpoid, nomeLayout, lytGrpPontosAtuaisIds, lytGrpPontosAtuaisNomes,
                          gprNomelayoutPontosAtuais);
}

void tabelaMonitor::cmdGetLayoutRotograma(QObject* obj, int32_t idGerenciadora, int32_t idCliente)
{
    emit getLayoutRotograma(obj, idGerenciadora, idCliente);
}

void tabelaMonitor::cmdGetLayoutRotogramaAlteracao(QObject* obj, int32_t idGerenciadora, int32_t idCliente)
{
    cmdGetLayoutRotograma(obj, idGerenciadora, idCliente);
}

void tabelaMonitor::cmdGetLayoutRotogramaOK(MapIntStr& layouts)
{
    emit getLayoutRotogramaOK(layouts);
}
