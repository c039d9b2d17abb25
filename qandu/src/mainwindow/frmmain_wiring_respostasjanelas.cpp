// The answers that the main window shows itself, and the requests of its layout and
// form windows. Unique connections: a signal already wired to the same slot stays
// wired once.
#include "mainwindow/frmmain.h"

#include "link/comandos.h"
#include "link/tcpclient.h"

void frmMain::ligarRespostasJanelas()
{
    const auto unica = Qt::UniqueConnection;

    // Requests of the layout choosers and the form windows.
    connect(this, &frmMain::enviarFormularioZolb, tcpPrincipal, &tcpClient::enviarFormularioZolb, unica);
    connect(this, &frmMain::enviarFormularioAvl, tcpPrincipal, &tcpClient::enviarFormularioAvl, unica);
    connect(this, &frmMain::getMacroKx71Atual, tcpPrincipal, &tcpClient::getMacroKx71Atual, unica);
    connect(this, &frmMain::enviarFormularioMacroKx71, tcpPrincipal, &tcpClient::enviarFormularioMacroKx71, unica);

    // Report windows.
    connect(cmd, &comandos::getNotasOk, this, &frmMain::getNotasOk, unica);
    connect(cmd, &comandos::relatorioMensagensOk, this, &frmMain::relatorioMensagensOk, unica);
    connect(cmd, &comandos::relatorioOperacaoOk, this, &frmMain::relatorioOperacaoOk, unica);
    connect(cmd, &comandos::relatorioLoginOnlineOk, this, &frmMain::relatorioLoginOnlineOk, unica);
    connect(cmd, &comandos::sig_relatorioVeiculosPanicoTeste, this, &frmMain::relatorioVeiculosPanicoTeste, unica);

    // Current layouts of a vehicle and the Wrp8 cache.
    connect(cmd, &comandos::getLayoutZolbAtualOk, this, &frmMain::getLayoutZolbAtualOk, unica);
    connect(cmd, &comandos::getLayoutAtualAvlOk, this, &frmMain::getLayoutAtualAvlOk, unica);
    connect(cmd, &comandos::getLayoutAtualMacroKx71Ok, this, &frmMain::getLayoutAtualMacroKx71Ok, unica);
    connect(cmd, &comandos::getMacroKx71AtualOk, this, &frmMain::getMacroKx71AtualOk, unica);
    connect(cmd, &comandos::getLayoutAcaoEmbarcadaAtualQb900Ok, this, &frmMain::getLayoutAcaoEmbarcadaAtualQb900Ok,
            unica);
    connect(cmd, &comandos::getLayoutWrp8Ok, this, &frmMain::getLayoutWrp8Ok, unica);
    connect(cmd, qOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>(&comandos::getDetalhesLayoutWrp8Ok),
            this, &frmMain::getDetalhesLayoutWrp8Ok, unica);
    connect(cmd, &comandos::getLayoutAtualWrp8Ok, this, &frmMain::getLayoutAtualWrp8Ok, unica);

    // Last image of a vehicle.
    connect(cmd, &comandos::getUltimaImagemOk, this, &frmMain::getUltimaImagemOk, unica);
}
