// Exit question, about box, manual notice, the brand-look notice and the windows
// opened on demand from the register menu.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/implantacao.h"
#include "core/sdebug.h"
#include "drivers/frmfiltrocadausencia.h"
#include "drivingtime/frmfiltroajustetempodirecao.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "widgets/perguntasimnao.h"

namespace {

const uint16_t LOOK_CORVESSA = 2;
const uint16_t LOOK_BRAKENVALE = 3;

QString https(const QString& endereco)
{
    return QStringLiteral("https://") + endereco;
}

} // namespace

void frmMain::ligarAjuda()
{
    connect(acaoSobre, &QAction::triggered, this, &frmMain::sobre);
    connect(acaoManual, &QAction::triggered, this, &frmMain::manual);
    connect(acoesRegistro.value(QStringLiteral("Justificativas de Ausencia")), &QAction::triggered, this,
            &frmMain::abrirFiltroCadAusencia);
    connect(acoesRegistro.value(QStringLiteral("Manutenção de Ponto")), &QAction::triggered, this,
            &frmMain::abrirManutecaoPonto);
}

bool frmMain::confirmarSaida()
{
    return perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja sair do sistema?"), tr("&Sim"),
                           tr("&Não"));
}

void frmMain::closeEvent(QCloseEvent* evento)
{
    SDEBUG(1, " %s\n", " > closeEvent()");
    if (erroBd) {
        evento->accept();
        return;
    }
    if (!confirmarSaida()) {
        evento->ignore();
        return;
    }
    const bool admin = conf->isLoginAdministrador();
    if (admin)
        telaModoAdministrador(false);
    emit registraLogout(this);
    momentoSaida.start();
    if (estadoLogin == Logado && !admin)
        writeSettings();
    evento->accept();
    // The program ends from the event loop once the logout has gone out, not when its last
    // window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    encerrarAposLogout();
}

// The logout record is written from the event loop (through a proxy, only from there): the
// program ends when the service has answered it, when the principal connection drops, or
// at the latest after PRAZO_LOGOUT_MS; nothing waits for it here.
void frmMain::encerrarAposLogout()
{
    if (tcpPrincipal->state() != QAbstractSocket::ConnectedState) {
        QTimer::singleShot(0, this, &frmMain::concluirSaida);
        return;
    }
    tcpPrincipal->flush();
    connect(cmd, &comandos::comandoAceito, this, [this](uint16_t comando, uint16_t) {
        if (comando == CODIGO_LOGOUT)
            concluirSaida();
    });
    connect(cmd, &comandos::comandoRecusado, this, [this](uint16_t comando, uint16_t, const QString&) {
        if (comando == CODIGO_LOGOUT)
            concluirSaida();
    });
    connect(tcpPrincipal, &QAbstractSocket::disconnected, this, &frmMain::concluirSaida);
    QTimer::singleShot(PRAZO_LOGOUT_MS, this, &frmMain::concluirSaida);
}

void frmMain::concluirSaida()
{
    if (saidaConcluida)
        return;
    saidaConcluida = true;
    QCoreApplication::quit();
}

void frmMain::sobre()
{
    const bool brakenvale = conf->getLookAndFeel() == LOOK_BRAKENVALE;
    const QString titulo = brakenvale ? tr("Sobre o Brakenvale by Ferromade") : tr("Sobre o QANDU");
    const QString produto = brakenvale ? tr("Brakenvale by Ferromade") : tr("Ferromade");
    const QString download = brakenvale ? implantacao::ENDERECO_BRAKENVALE : implantacao::ENDERECO_AREA_CLIENTE;
    const QString texto = tr("<h3>%1</h3><p>Versão %3</p><p>Suporte: <a href=\"mailto:%2\">%2</a></p>"
                             "<p>Download: <a href=\"%4\">%4</a></p>")
                              .arg(produto.toHtmlEscaped(), implantacao::EMAIL_SUPORTE, versao, https(download));
    QMessageBox::about(this, titulo, texto);
}

void frmMain::manual()
{
    const QString endereco = https(implantacao::ENDERECO_MANUAL);
    QMessageBox::information(this, tr("Manual do usuário do QANDU"),
                             tr("Você pode baixar o manual do usuário no seguinte endereço:<br>")
                                 + QStringLiteral("<a href=\"%1\">%1</a>").arg(endereco),
                             QMessageBox::Ok);
}

// Raised by a login answer: shown once that receive pass has ended.
void frmMain::notificarLookAndFeel()
{
    const bool corvessa = conf->getLookAndFeel() == LOOK_CORVESSA;
    const QString naoExibirTexto = tr("Não exibir novamente");
    const QString texto = tr("Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão "
                             "Brakenvale em: <b>Ferramentas > Configurar Sistema > Aba Geral > Opção aparência</b>");
    filaCaixas::depois(this, [this, corvessa, naoExibirTexto, texto] {
        QMessageBox caixa(this);
        auto* naoExibir = new QCheckBox(naoExibirTexto, &caixa);
        caixa.setCheckBox(naoExibir);
        if (corvessa)
            caixa.setIcon(QMessageBox::Information);
        else
            caixa.setIconPixmap(QPixmap(QStringLiteral(":/main/imagens/qandu.png")));
        caixa.setText(texto);
        caixa.exec();
        if (naoExibir->isChecked())
            conf->setNotificaLf(false);
    });
}

void frmMain::abrirFiltroCadAusencia()
{
    frmFiltroCadAusencia filtro(this, conf);
    filtro.exec();
}

void frmMain::abrirManutecaoPonto()
{
    // One at a time: a second click while the first waits for the cache does nothing.
    if (filtroPonto) {
        if (filtroPonto->isVisible())
            filtroPonto->raise();
        return;
    }
    // Opens itself once the cache holds its lists; nothing waits for them here.
    filtroPonto = new frmFiltroAjusteTempoDirecao(this, conf);
    filtroPonto->exibirQuandoCarregado();
}
