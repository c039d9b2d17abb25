// Operation start and end of the monitor table: the look-ups a start runs (embarked drivers,
// groups, routes, Kx71 macro sequences), the start dialog with its fixed rule rows, the
// choice of the start request, the end of an operation and the automatic pause.
#include <algorithm>

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "commands/botoesdialogo.h"
#include "core/filacaixas.h"
#include "state/cliconf.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "monitor/tabelamonitor.h"
#include "widgets/detalhependente.h"
#include "widgets/perguntasimnao.h"
#include "widgets/sframeeventoitem.h"

namespace {

// Request codes whose tickets a start follows.
constexpr uint32_t PEDIDO_MOTORISTAS = 222;
constexpr uint32_t PEDIDO_SEQUENCIAS = 261;
// Serial device that requires an embarked driver.
constexpr uint16_t SERIAL_MOTORISTA = 224;

bool entre(int valor, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

bool modeloKx71OuVorMdt(int m) { return entre(m, {1, 8, 13, 15, 18, 22}); }

// Row of the start dialog: item code, value text (null: none) and whether the value combo hides.
struct LinhaFixa
{
    uint16_t codigo;
    const char* valor;
    bool soOperador;
};

const LinhaFixa LINHAS_SEMPRE[] = {
    {515, "120", false}, {509, nullptr, true}, {530, "60", false}, {521, nullptr, true}, {502, "60", false},
};
const LinhaFixa LINHAS_SATELITE[] = {{528, "30", false}, {529, "15", false}};
// Device codes tested against the actuator and sensor ports, in row order.
const uint16_t CODIGOS_DISPOSITIVO[] = {196, 241, 249, 250, 251, 248, 247, 246, 231, 229,
                                        227, 234, 232, 233, 240, 245, 252, 253, 254, 228};

} // namespace

int tabelaMonitor::ticketEmitido(int pedidosAntes, uint32_t comando) const
{
    const int ticket = pedidos::ticketDesde(conf, this, pedidosAntes);
    return ticket >= 0 && conf->getComando(static_cast<uint16_t>(ticket)).comando == comando ? ticket : -1;
}

void tabelaMonitor::cmdIniOperacao()
{
    if (!conf)
        return;
    iniciandoOperacao = false;
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    const int antes = conf->quantidadeComandos();
    emit getMotoristasEmbarcados(this, veioid);
    const int ticket = ticketEmitido(antes, PEDIDO_MOTORISTAS);
    if (ticket < 0)
        return;
    iniciandoOperacao = true;
    ticketMotoristasOperacao = static_cast<uint16_t>(ticket);
}

void tabelaMonitor::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                              QStringList lstMotoristasEmbarcadosNomes,
                                              QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                              QStringList lstMotoristasEmbarcadosCliente,
                                              QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                              QString embDtStatus)
{
    if (!conf)
        return;
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this)
        return;
    const uint32_t veioid = pedido.dados.toUInt();
    if (iniciandoOperacao && nrTicket == ticketMotoristasOperacao) {
        iniciandoOperacao = false;
        continuarInicioOperacao(veioid, lstMotoristasEmbarcadosIds);
        return;
    }
    auto* janela = new frmRelatorioMotoristasEmbarcados(this, conf);
    janela->carregarDados(veioid != 0 ? veioid : veioidMotoristasEmbarcados, lstMotoristasEmbarcadosIds,
                          lstMotoristasEmbarcadosNomes, lstMotoristasEmbarcadosLogins,
                          lstMotoristasEmbarcadosCliente, lstMotoristasEmbarcadosGerenciadora, embStatus,
                          embDtStatus);
}

void tabelaMonitor::continuarInicioOperacao(uint32_t veioid, const QList<uint32_t>& motoristas)
{
    if (motoristas.isEmpty() && conf->isPortaPanicoBloqueio(veioid, SERIAL_MOTORISTA)) {
        // After the answer's receive pass, so the connection keeps reading while it is open.
        const QString titulo = tr("Atenção!");
        const QString texto = tr("Para Iní\u00ad" "cio de Operação é necessário embarcar motorista.");
        filaCaixas::depois(this, [this, titulo, texto] {
            QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
        });
        return;
    }
    aguardandoSequenciasOperacao = false;
    veioidOperacao = veioid;
    emit getGrupo(this);
    emit getRotas(this);
    const int antes = conf->quantidadeComandos();
    emit getSequenciaMacroKx71(this);
    const int ticket = ticketEmitido(antes, PEDIDO_SEQUENCIAS);
    if (ticket < 0)
        return;
    aguardandoSequenciasOperacao = true;
    ticketSequenciasOperacao = static_cast<uint16_t>(ticket);
}

void tabelaMonitor::getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes,
                               QList<uint8_t> grpoalvos)
{
    if (!conf || conf->getComando(nrTicket).solicitante != this)
        return;
    gruposIds = grpooids;
    gruposNomes = grponomes;
    gruposAlvos = grpoalvos;
}

void tabelaMonitor::getRotasOk(uint16_t nrTicket)
{
    if (conf)
        conf->getComando(nrTicket);
}

void tabelaMonitor::getSequenciaMacroKx71Ok(uint16_t nrTicket)
{
    if (!conf || conf->getComando(nrTicket).solicitante != this)
        return;
    if (!aguardandoSequenciasOperacao || nrTicket != ticketSequenciasOperacao)
        return;
    aguardandoSequenciasOperacao = false;
    // The window runs once the answer's receive pass has ended.
    const uint32_t veioid = veioidOperacao;
    if (veioid != 0)
        filaCaixas::janelaDepois(this, [this, veioid] { executarInicioOperacao(veioid); });
}

void tabelaMonitor::executarInicioOperacao(uint32_t veioid)
{
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    const int m = veiculo.getVeiEquipModelo();
    const int c = veiculo.getVeiEquipClasse();

    QDialog janela(this);
    janela.setObjectName(QStringLiteral("dlgInicioOperacao"));
    janela.setWindowTitle(tr("Iní\u00ad" "cio de operação") + QStringLiteral(" - ") + veiculo.getVeiplaca());
    auto* grade = new QGridLayout(&janela);
    const auto linhaCombo = [&](int linha, const QString& texto, const char* nomeRotulo, const char* nomeCombo,
                                QLabel** rotulo) {
        *rotulo = new QLabel(texto, &janela);
        (*rotulo)->setObjectName(QLatin1String(nomeRotulo));
        auto* combo = new QComboBox(&janela);
        combo->setObjectName(QLatin1String(nomeCombo));
        grade->addWidget(*rotulo, linha, 0);
        grade->addWidget(combo, linha, 1);
        return combo;
    };
    QLabel* lblRota = nullptr;
    QLabel* lblSequencia = nullptr;
    QLabel* lblGrupo = nullptr;
    QComboBox* cboRota = linhaCombo(0, tr("Rota:"), "lblRota", "cboRota", &lblRota);
    QComboBox* cboSequencia =
        linhaCombo(1, tr("Sequência macro:"), "lblSequenciaMacro", "cboSequenciaMacro", &lblSequencia);
    QComboBox* cboGrupo = linhaCombo(2, tr("Grupo alvo:"), "lblGrupoAlvo", "cboGrupoAlvo", &lblGrupo);

    auto* area = new QScrollArea(&janela);
    area->setObjectName(QStringLiteral("scrRegras"));
    area->setWidgetResizable(true);
    auto* quadro = new QFrame;
    quadro->setObjectName(QStringLiteral("frmRegras"));
    auto* layoutRegras = new QVBoxLayout(quadro);
    area->setWidget(quadro);
    grade->addWidget(area, 3, 0, 1, 2);

    grade->addLayout(linhaOkCancelar(&janela), 4, 0, 1, 2);

    QList<sFrameEventoItem*> linhas;
    const auto adicionarLinha = [&](const LinhaFixa& l) {
        auto* linha = new sFrameEventoItem(quadro, conf, 7, 3);
        linha->setObjectName(QStringLiteral("regra%1").arg(l.codigo));
        linha->cboEvento->addItem(conf->getAtuador(l.codigo).getAtudescricao(), QString::number(l.codigo));
        linha->cboEventoAtivado(0, QString(), QString());
        if (l.valor)
            linha->ledValor->setText(QLatin1String(l.valor));
        if (l.soOperador) {
            linha->cboOperador->show();
            linha->cboOpcao->hide();
        }
        linha->btnAdd->hide();
        linha->btnRem->hide();
        layoutRegras->addWidget(linha);
        linhas.append(linha);
    };
    for (const LinhaFixa& l : LINHAS_SEMPRE)
        adicionarLinha(l);

    // Equipment visibility: the first case that matches.
    const auto ocultar = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            w->hide();
    };
    if (modeloKx71OuVorMdt(m) || c == 103) {
        ocultar({lblGrupo, cboGrupo, area});
        if (entre(c, {103, 107, 108}))
            ocultar({lblSequencia, cboSequencia});
    } else if (entre(c, {41, 47}) && entre(m, {3, 6, 12, 14})) {
        ocultar({area, lblSequencia, cboSequencia});
    } else if (entre(m, {6, 12, 14})) {
        ocultar({lblSequencia, cboSequencia});
    } else if (m == 10 && c == 113) {
        ocultar({lblGrupo, cboGrupo, area, lblSequencia, cboSequencia});
    } else {
        ocultar({lblSequencia, cboSequencia});
    }

    if (veiculo.getVeisatelital() != 0)
        for (const LinhaFixa& l : LINHAS_SATELITE)
            adicionarLinha(l);
    for (uint16_t serial : {235, 236, 238, 239})
        if (conf->isPortaPanicoBloqueio(veioid, serial)) {
            adicionarLinha({514, nullptr, false});
            break;
        }
    for (uint16_t codigo : CODIGOS_DISPOSITIVO)
        if (conf->isPortaAtuador(veioid, codigo) || conf->isPortaSensor(veioid, codigo))
            adicionarLinha({codigo, nullptr, false});
    layoutRegras->addStretch();

    cboRota->addItem(tr("Nenhuma"), 0u);
    const QList<QStringList> rotas = conf->getRotas();
    for (int i = 1; i < rotas.size(); ++i)
        cboRota->addItem(rotas.at(i).value(1), rotas.at(i).value(0).toUInt());
    cboSequencia->addItem(tr("Manter sequenciamento atual"), 0u);
    for (const dadosSequenciaMacroKx71& s : conf->getSequenciaMacroKx71())
        cboSequencia->addItem(s.getSqmnome(), s.getSqmoid());
    cboGrupo->addItem(tr("Nenhum"), 0u);
    for (int i = 0; i < gruposIds.size(); ++i)
        if (gruposAlvos.value(i) != 0)
            cboGrupo->addItem(gruposNomes.value(i), gruposIds.at(i));

    if (janela.exec() != QDialog::Accepted)
        return;
    if (!perguntarSimNao(this, tr("Envio de comando"), tr("Tem certeza que deseja iniciar operação?"), tr("&Sim"),
                         tr("&Não")))
        return;

    QString acao;
    for (sFrameEventoItem* linha : qAsConst(linhas)) {
        const QString item = linha->cboEvento->currentData().toString();
        if (item == QLatin1String("-1"))
            continue;
        if (!acao.isEmpty())
            acao += QLatin1Char(' ');
        acao += item + QLatin1Char(' ') + linha->cboOperador->currentData().toString() + QLatin1Char(' ');
        const QString valor = linha->ledValor->text();
        if (!valor.simplified().isEmpty())
            acao += valor.trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
        else
            acao += QString::number(linha->cboOperador->currentIndex());
    }

    const uint32_t rota = cboRota->currentData().toUInt();
    const uint32_t sequencia = cboSequencia->currentData().toUInt();
    const uint32_t grupo = cboGrupo->currentData().toUInt();
    if (modeloKx71OuVorMdt(m) && (c == 107 || c == 108))
        emit iniOperacao(this, veioid, rota, 0, QString());
    else if (modeloKx71OuVorMdt(m))
        emit iniOperacaoSequenciamentoMacroKx71(this, veioid, rota, sequencia);
    else if (entre(c, {41, 47}) && entre(m, {3, 6, 12}))
        emit iniOperacaoDlv(this, veioid, rota, grupo);
    else if ((entre(m, {6, 12, 14}) && c == 34) || c == 103)
        emit iniOperacaoDlv(this, veioid, rota, grupo);
    else
        emit iniOperacao(this, veioid, rota, grupo, acao);
}

void tabelaMonitor::cmdFimOperacao()
{
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    if (perguntarSimNao(this, tr("Envio de comando"), tr("Tem certeza que deseja finalizar operação?"), tr("&Sim"),
                        tr("&Não")))
        emit fimOperacao(this, veioid);
}

void tabelaMonitor::cmdPausaAutomaticaAtivar()
{
    if (const uint32_t veioid = veiculoDoComando())
        emit pausaAutomatica(this, veioid, 1);
}

void tabelaMonitor::cmdPausaAutomaticaDesativar()
{
    if (const uint32_t veioid = veiculoDoComando())
        emit pausaAutomatica(this, veioid, 0);
}
