// Generic outcomes of the service commands: panel lines, the refusal box and the
// windows that a few accepted commands open or refresh.
#include "mainwindow/frmmain.h"

#include <QMainWindow>
#include <QMessageBox>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadpontoreferencia.h"
#include "link/comandos.h"
#include "map/smapa.h"
#include "onboardareas/frmcadareaymr.h"
#include "reports/frmrelatorioposicoes.h"

namespace {

// Accepted without a panel line: route lists and points, the report connection and
// the route-guidance commands.
bool codigoSilencioso(uint16_t comando)
{
    switch (comando) {
    case 26: case 27: case 28: case 85: case 379: case 396: case 398: case 415:
        return true;
    default:
        return false;
    }
}

} // namespace

void frmMain::comandoRecusado(uint16_t comando, uint16_t ticket, QString erro)
{
    SDEBUG(1, " %s%u\n", " > comandoRecusado() ", static_cast<unsigned>(comando));
    emit closeLoadScreen(conf->getComando(ticket).solicitante);
    mensagemNova(erro);
    mensagemNova(comandos::descricaoComando(comando));
    mensagemNova(tr("Comando recusado pelo servidor:"), true);
    // After the receive pass: the connection keeps reading while the box is open.
    const QString titulo = tr("Comando recusado");
    filaCaixas::depois(this, [this, titulo, erro] { QMessageBox::critical(this, titulo, erro, QMessageBox::Ok); });
}

void frmMain::comandoComErro(uint16_t comando, uint16_t ticket, QString erro)
{
    SDEBUG(1, " %s%u\n", " > comandoComErro() ", static_cast<unsigned>(comando));
    emit closeLoadScreen(conf->getComando(ticket).solicitante);
    mensagemNova(erro);
    mensagemNova(comandos::descricaoComando(comando));
    mensagemNova(tr("Falha no comando:"), true);
}

// The link gave up on a request: its line is in the panel already; only the window that
// asked stops waiting, as on a refusal.
void frmMain::pedidoSemResposta(uint16_t ticket, uint16_t codigo)
{
    Q_UNUSED(codigo);
    emit closeLoadScreen(conf->getComando(ticket).solicitante);
}

void frmMain::comandoAceito_ou_duplicado_msg(uint16_t nrComando, uint16_t nrTicket, QString msg)
{
    Q_UNUSED(nrTicket);
    mensagemNova(msg);
    mensagemNova(comandos::descricaoComando(nrComando));
    mensagemNova(tr("Comando aceito pelo servidor:"), true);
    embarqueMultiplosMotoristas->adicionarResultado(msg);
}

void frmMain::comandoAceito(uint16_t comando, uint16_t ticket)
{
    SDEBUG(1, " %s%u\n", " > comandoAceito() ", static_cast<unsigned>(comando));
    switch (comando) {
    case 15:
        // Shown only when it answers the last report asked.
        relatorioPosicoes->relatorioAceito(ticket);
        break;
    case 38:
    case 39:
        // The docked map's register, whichever map asked.
        mapaMonitor->getCadPontoReferencia()->show();
        break;
    case 191: {
        const QObject* solicitante = conf->getComando(ticket).solicitante;
        if (solicitante == cadAreaOnline) {
            cadAreaOnline->incrementarProgresso();
        } else if (solicitante == mapaMonitor) {
            mapaMonitor->getCadAreaYmr()->show();
        } else {
            // One of the extra map windows; one already gone is ignored.
            for (const QPointer<QMainWindow>& janela : janelasMapa) {
                auto* mapa = janela ? qobject_cast<sMapa*>(janela->centralWidget()) : nullptr;
                if (mapa && mapa == solicitante) {
                    mapa->getCadAreaYmr()->show();
                    break;
                }
            }
        }
        break;
    }
    case 216:
        // The register checks that the ticket is its own request for its driver.
        cadMotorista->mostrarSenhaMotorista(ticket);
        break;
    case 416:
    case 417:
        cadAreaOnline->incrementarProgresso();
        break;
    default:
        break;
    }
    if (codigoSilencioso(comando))
        return;
    mensagemNova(comandos::descricaoComando(comando));
    mensagemNova(tr("Comando aceito pelo servidor:"), true);
}
