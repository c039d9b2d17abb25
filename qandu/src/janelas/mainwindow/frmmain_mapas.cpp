// Extra map windows, the temporary report connection and the event-video cells of the
// monitor table.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidgetItem>
#include <QToolBar>

#include <iterator>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "map/frmlocalizarendereco.h"
#include "map/smapa.h"
#include "monitor/tabelamonitor.h"
#include "onboardareas/frmcadareaymr.h"

QList<QMainWindow*> frmMain::getJanelasMapa() const
{
    QList<QMainWindow*> vivas;
    for (const QPointer<QMainWindow>& janela : janelasMapa)
        if (janela)
            vivas.append(janela.data());
    return vivas;
}

tcpClient* frmMain::getTcpTemporaria() const
{
    return tcpTemporaria.data();
}

void frmMain::novaJanelaMapa()
{
    SDEBUG(1, " %s\n", " > novaJanelaMapa()");
    // Windows the operator closed are only hidden: they go now.
    for (auto it = janelasMapa.begin(); it != janelasMapa.end();) {
        if (!*it || !(*it)->isVisible()) {
            delete it->data();
            it = janelasMapa.erase(it);
        } else {
            ++it;
        }
    }
    auto* janela = new QMainWindow(nullptr);
    janela->setWindowTitle(tr("Mapa"));
    auto* mapa = new sMapa(nullptr, conf);
    mapa->setParent(janela);
    janela->setCentralWidget(mapa);
    janela->addToolBar(mapa->getBarraFerramentas());
    janelasMapa.append(janela);
    janela->show();
    ligarJanelaMapa(mapa);
    mapa->configServMapa();
    mapa->setEnabled(true);
    mapa->getMapaImagem();
}

// Requests go to the principal connection, answers come from the decoder; every map
// and register acts only on the tickets of its own requests.
void frmMain::ligarJanelaMapa(sMapa* m)
{
    frmCadRota* rota = m->getCadRota();
    frmCadArea* area = m->getCadArea();
    frmCadPontoReferencia* ponto = m->getCadPontoReferencia();
    frmCadAreaYmr* areaYmr = m->getCadAreaYmr();
    frmLocalizarEndereco* endereco = m->getLocalizarEndereco();

    connect(m, &sMapa::inserirRota, tcpPrincipal, &tcpClient::inserirRota2);
    connect(rota, &frmCadRota::adicionarRota, m, &sMapa::adicionarRota);
    connect(rota, &frmCadRota::criarRotaPontos, m, &sMapa::criarRotaPontos);
    connect(rota, &frmCadRota::getRotas, tcpPrincipal, &tcpClient::getRotas);
    connect(rota, &frmCadRota::inserirRota, tcpPrincipal, &tcpClient::inserirRota2);
    connect(tcpPrincipal, &tcpClient::comandoNaoEnviado, rota, &frmCadRota::comandoNaoEnviado);
    connect(tcpPrincipal, &tcpClient::comandoEntregue, rota, &frmCadRota::comandoEntregue);
    connect(rota, &frmCadRota::getPontosRota, tcpPrincipal, &tcpClient::getPontosRota);
    connect(cmd, &comandos::getRotasOk, rota, &frmCadRota::getRotasOk);
    connect(cmd, &comandos::getPontosRotaOk, m, &sMapa::getPontosRotaOk);
    connect(rota, &frmCadRota::removerRota, m, &sMapa::removerRota);
    connect(m, &sMapa::atualizarRota, tcpPrincipal, &tcpClient::atualizarRota2);
    connect(rota, &frmCadRota::excluirRota, tcpPrincipal, &tcpClient::excluirRota);
    connect(m, &sMapa::inserirArea, tcpPrincipal, &tcpClient::inserirArea);
    connect(m, &sMapa::atualizarArea, tcpPrincipal, &tcpClient::atualizarArea);
    connect(area, &frmCadArea::getAreas, tcpPrincipal, &tcpClient::getAreas);
    connect(area, &frmCadArea::excluirArea, tcpPrincipal, &tcpClient::excluirArea);
    connect(area, &frmCadArea::adicionarArea, m, &sMapa::adicionarArea);
    connect(m, &sMapa::getPontosArea, tcpPrincipal, &tcpClient::getPontosArea);
    connect(cmd, &comandos::getAreasOk, area, &frmCadArea::getAreasOk);
    connect(cmd, &comandos::getPontosAreaOk, m, &sMapa::getPontosAreaOk);
    connect(area, &frmCadArea::exibirArea, m, &sMapa::exibirArea);
    connect(area, &frmCadArea::removerArea, m, &sMapa::removerArea);
    connect(m, &sMapa::inserirPontoReferencia, tcpPrincipal, &tcpClient::inserirPontoReferencia);
    connect(m, &sMapa::atualizarPontoReferencia, tcpPrincipal, &tcpClient::atualizarPontoReferencia);
    connect(ponto, &frmCadPontoReferencia::getPontosReferencia, tcpPrincipal, &tcpClient::getPontosReferencia);
    connect(ponto, &frmCadPontoReferencia::excluirPontoReferencia, tcpPrincipal, &tcpClient::excluirPontoReferencia);
    connect(cmd, &comandos::getPontosReferenciaOk, ponto, &frmCadPontoReferencia::getPontosReferenciaOk);
    connect(ponto, &frmCadPontoReferencia::adicionarPontoReferencia, m, [m] { m->adicionarPontoReferencia(); });
    connect(ponto, &frmCadPontoReferencia::exibirPontoReferencia, m, &sMapa::exibirPontoReferencia);
    connect(ponto, &frmCadPontoReferencia::removerPontoReferencia, m, &sMapa::removerPontoReferencia);
    connect(ponto, &frmCadPontoReferencia::editar_ponto_referencia, m, &sMapa::editar_ponto_referencia);
    connect(areaYmr, &frmCadAreaYmr::getAreasYmr, tcpPrincipal, &tcpClient::getAreasYmr);
    connect(cmd, &comandos::getAreasYmrOk, areaYmr, &frmCadAreaYmr::getAreasYmrOk);
    connect(cmd, &comandos::inserirAtualizarAreasYmrOk, m, &sMapa::ocultarAreaYmr);
    connect(m, &sMapa::inserirAtualizarAreaYmr, tcpPrincipal, &tcpClient::inserirAtualizarAreaYmr);
    connect(areaYmr, &frmCadAreaYmr::excluirAreaYmr, tcpPrincipal, &tcpClient::excluirAreaYmr);
    connect(areaYmr, &frmCadAreaYmr::adicionarAreaYmr, m, [m] { m->adicionarAreaYmr(); });
    connect(areaYmr, &frmCadAreaYmr::exibirAreaYmr, m, &sMapa::exibirAreaYmr);
    connect(areaYmr, &frmCadAreaYmr::removerAreaYmr, m, &sMapa::removerAreaYmr);
    connect(areaYmr, &frmCadAreaYmr::editarAreaYmr, m, &sMapa::editarAreaYmr);
    connect(m, &sMapa::report, this, &frmMain::report);
    connect(cmd, &comandos::reportOk, m, &sMapa::reportOk);
    connect(cmd, &comandos::getMapaImagemOk, m, &sMapa::getMapaImagemOk);
    connect(endereco, &frmLocalizarEndereco::report, this, &frmMain::report);
    connect(cmd, &comandos::reportOk, endereco, &frmLocalizarEndereco::reportOk);
    connect(cmd, &comandos::getMapaEnderecoOk, endereco, &frmLocalizarEndereco::getMapaEnderecoOk);
}

tcpClient* frmMain::abrirConexaoTemporaria(QObject* solicitante)
{
    // Each requester has its own: a map fetching its image never ends a report another
    // window waits for. The requester's earlier one may have its read on the stack (asking
    // again from its answer): it is only silenced here and deleted once that read is over.
    if (tcpClient* anterior = temporarias.take(solicitante))
        anterior->encerrarEExcluir();
    for (auto it = temporarias.begin(); it != temporarias.end();)
        it = it.value() ? std::next(it) : temporarias.erase(it);
    tcpTemporaria = new tcpClient(this, conf, cmd, tcpClient::Temporaria, nullptr);
    temporarias.insert(solicitante, tcpTemporaria);
    if (solicitante) {
        // A requester that goes takes its connection with it.
        tcpClient* conexao = tcpTemporaria;
        connect(solicitante, &QObject::destroyed, conexao, [conexao] { conexao->encerrarEExcluir(); });
    }
    // A request it refuses reaches the operator as the principal connection's do; one it
    // gives up is told on the message panel (the indicator has no lamp for it).
    connect(tcpTemporaria, &tcpClient::novoEvento, this, &frmMain::novoEvento);
    connect(tcpTemporaria, &tcpClient::pedidoAbandonado, this,
            [this](uint16_t, uint32_t, const QString& linha) { mensagemNova(linha, true); });
    tcpTemporaria->setServPorta(conf->getServidor(), conf->getPorta());
    return tcpTemporaria;
}

void frmMain::report(QObject* solicitante)
{
    SDEBUG(1, " %s\n", " > report()");
    // The request goes out once the connection is up; nothing waits for it here. A
    // connection replaced meanwhile (the same requester asking again) takes its handlers
    // with it.
    tcpClient* conexao = abrirConexaoTemporaria(solicitante);
    const QPointer<QObject> quem(solicitante);
    connect(conexao, &QAbstractSocket::connected, this, [conexao, quem, solicitante] {
        if (quem)
            conexao->report(solicitante);
    });
    // After the failing call has returned: the box runs no loop inside the socket's own code.
    connect(
        conexao, &tcpClient::conexaoFalhou, this,
        [this] {
            QMessageBox::information(this, tr("Erro de conexão"),
                                     tr("Erro ao abrir conexão temporária. Tente novamente!"), QMessageBox::Ok);
        },
        Qt::QueuedConnection);
    conexao->conectar();
}

// At most the first 600 points by name, all of them hidden until the operator shows them.
void frmMain::carregarPontosReferencia()
{
    SDEBUG(1, " %s\n", "carregarPontosReferencia()");
    QAction* acao = mapaMonitor->actVisPontosReferencia;
    acao->setEnabled(false);
    const QList<dadosPontoReferencia> pontos = conf->getPontosReferencia(false, true);
    if (!pontos.isEmpty())
        mapaMonitor->exibirPontosReferencia(pontos);
    acao->setEnabled(true);
    acao->setChecked(false);
}

void frmMain::aplicarIconesVideo()
{
    if (!tbMonitor)
        return;
    const int colVideo = tbMonitor->coluna(tabelaMonitor::COL_VIDEO);
    // Only a sort by the video column can change the order: the table sorts again then.
    const bool ordenava =
        tbMonitor->isSortingEnabled() && tbMonitor->horizontalHeader()->sortIndicatorSection() == colVideo;
    if (ordenava)
        tbMonitor->setSortingEnabled(false);
    const int colData = tbMonitor->coluna(tabelaMonitor::COL_DATA_POSICAO);
    const int colPlaca = tbMonitor->coluna(tabelaMonitor::COL_PLACA);
    const QHash<uint32_t, QPair<QString, int>> videos = conf->getUltimosVideosEventoRisco();
    const QPair<QString, int> semVideo(QString(), 0);
    const QIcon iconeCarregando(QStringLiteral(":/main/imagens/videoCinza.png"));
    const QIcon iconeVideo(QStringLiteral(":/main/imagens/video.png"));
    const QString dicaCarregando = tr("Carregando..."), dicaIndisponivel = tr("Vídeo indisponível.");
    const QString dicaVisualizar = tr("Visualizar");
    // A video cell cleared of any earlier state, copied into the rows that have none yet.
    CelulaMonitor vazia;
    vazia.setText(QString());
    vazia.setIcon(QIcon());
    vazia.setToolTip(QString());
    vazia.setData(Qt::UserRole, QString());
    vazia.setData(Qt::UserRole + 1, 0);
    // Rows of the vehicles that have a video: a row with neither a video nor a written
    // cell keeps its empty cell.
    QVector<bool> comVideo(tbMonitor->rowCount(), false);
    for (auto it = videos.constBegin(); it != videos.constEnd(); ++it) {
        if (it.value().first.isEmpty() || it.value().first == QLatin1String("0"))
            continue;
        const int linha = tbMonitor->linhaDoVeiculo(it.key());
        if (linha >= 0 && linha < comVideo.size())
            comVideo[linha] = true;
    }
    tbMonitor->iniciarLote();
    for (int linha = 0; linha < tbMonitor->rowCount(); ++linha) {
        if (!comVideo.value(linha) && !tbMonitor->celulaEscrita(linha, colVideo))
            continue;
        // The plate's id, else the date cell's: the plate is read first, so that a row whose
        // cells wait is not written for it.
        uint32_t veioid = 0;
        for (int coluna : {colPlaca, colData}) {
            const CelulaMonitor* chave = veioid == 0 ? tbMonitor->item(linha, coluna) : nullptr;
            if (chave)
                veioid = chave->data(Qt::UserRole).toUInt();
        }
        // A cell nothing was written to takes the cleared cell whole.
        CelulaMonitor* celula = tbMonitor->celulaEscrita(linha, colVideo);
        if (!celula) {
            tbMonitor->setItem(linha, colVideo, veioid == 0 ? CelulaMonitor() : vazia);
            if (veioid == 0)
                continue;
            celula = tbMonitor->item(linha, colVideo);
        } else {
            if (veioid == 0)
                continue;
            celula->setText(QString());
            celula->setIcon(QIcon());
            celula->setToolTip(QString());
            celula->setData(Qt::UserRole, QString());
            celula->setData(Qt::UserRole + 1, 0);
        }
        const QPair<QString, int> info = videos.value(veioid, semVideo);
        SDEBUG(8, " aplicarIconesVideo veioid=%u rawVideoId=%s status=%d\n", static_cast<unsigned>(veioid),
               SDEBUG_TXT(info.first), info.second);
        if (info.first.isEmpty() || info.first == QLatin1String("0"))
            continue;
        celula->setData(Qt::UserRole + 1, info.second);
        switch (info.second) {
        case 0:
        case 1:
        case 2:
            celula->setIcon(iconeCarregando);
            celula->setToolTip(dicaCarregando);
            break;
        case 3:
        case 5:
            celula->setToolTip(dicaIndisponivel);
            break;
        case 4:
            celula->setIcon(iconeVideo);
            celula->setToolTip(dicaVisualizar);
            celula->setData(Qt::UserRole, QStringLiteral("videoevento://%1").arg(info.first));
            break;
        default:
            break;
        }
    }
    tbMonitor->terminarLote();
    if (ordenava)
        tbMonitor->setSortingEnabled(true);
    tbMonitor->viewport()->update();
}
