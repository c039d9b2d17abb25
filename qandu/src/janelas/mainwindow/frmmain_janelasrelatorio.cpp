// Report windows of the main window (notes, messages, operation, online logins, panic
// tests) and the last image of a vehicle. The reports answer the monitor table only;
// the service's texts go into the HTML as they come, markup included.
#include "mainwindow/frmmain.h"

#include <QDateTime>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "vehicle/frmveiculo.h"

namespace {

const QString FORMATO_LOGIN_ONLINE = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString FORMATO_POSICAO = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QSize TAMANHO_LOGIN_ONLINE(300, 200);

QString linhaTabela(const QStringList& celulas)
{
    return QStringLiteral("<tr><td>") + celulas.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
}

QString cabecalhoNegrito(const QStringList& titulos)
{
    return QStringLiteral("<tr><b><td>") + titulos.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></b></tr>");
}

QString tabelaHtml(const QString& cabecalho, const QString& linhas)
{
    return QStringLiteral("<html><table border='2'>") + cabecalho + linhas + QStringLiteral("</table></html>");
}

QTextEdit* novoTexto(QWidget* janela, const QString& html)
{
    auto* texto = new QTextEdit(janela);
    texto->setObjectName(QStringLiteral("txtRelatorio"));
    texto->setReadOnly(true);
    texto->setHtml(html);
    return texto;
}

// The report windows are modal but run no loop of their own: they are shown and deleted
// when closed, so answers, acknowledgements and popups go on while one is open and another
// can open over it.
QDialog* novaJanela(QWidget* pai)
{
    auto* janela = new QDialog(pai);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    return janela;
}

void mostrarJanela(QDialog* janela)
{
    janela->setWindowModality(Qt::ApplicationModal);
    janela->show();
}

// An untitled top-level window: the text and "&Sair" below it. It goes with the main window.
void mostrarRelatorioSimples(QWidget* principal, const QString& html)
{
    QDialog* janela = novaJanela(nullptr);
    QObject::connect(principal, &QObject::destroyed, janela, [janela] { delete janela; });
    auto* layout = new QVBoxLayout(janela);
    layout->addWidget(novoTexto(janela, html));
    auto* sair = new QPushButton(frmMain::tr("&Sair"), janela);
    layout->addWidget(sair);
    QObject::connect(sair, &QPushButton::clicked, janela, &QDialog::close);
    mostrarJanela(janela);
}

// A titled window of the main window: the text and "&Fechar" at the right below it.
// aoFechar, when given, gets the window's size when it is closed.
void mostrarRelatorioTitulado(QWidget* pai, const QString& titulo, const QSize& tamanho, const QString& html,
                              std::function<void(QSize)> aoFechar = nullptr)
{
    QDialog* janela = novaJanela(pai);
    janela->setWindowTitle(titulo);
    janela->setWindowFlags(janela->windowFlags() | Qt::WindowMinMaxButtonsHint);
    janela->resize(tamanho);
    auto* layout = new QVBoxLayout(janela);
    layout->addWidget(novoTexto(janela, html));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* fechar =
        new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), frmMain::tr("&Fechar"), janela);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    QObject::connect(fechar, &QPushButton::clicked, janela, &QDialog::close);
    if (aoFechar)
        QObject::connect(janela, &QDialog::finished, janela,
                         [janela, aoFechar] { aoFechar(janela->size()); });
    mostrarJanela(janela);
}

} // namespace

void frmMain::getNotasOk(uint16_t nrTicket, QStringList lstnotas, QStringList lstdatas, QStringList lstlogins)
{
    SDEBUG(8, " %s\n", "getNotasOk()");
    if (conf->getComando(nrTicket).solicitante != tbMonitor)
        return;
    SDEBUG(8, " %s\n", "continuando");
    QString linhas;
    for (int i = 0; i < lstnotas.size(); ++i)
        linhas += linhaTabela({lstdatas.value(i), lstlogins.value(i), lstnotas.at(i)});
    mostrarRelatorioSimples(this, tabelaHtml(linhaTabela({tr("Data"), tr("Login"), tr("Nota")}), linhas));
}

void frmMain::relatorioMensagensOk(uint16_t nrTicket, QStringList lstdatasenvio, QStringList lstmensagens,
                                   QStringList lstorigens)
{
    SDEBUG(8, " %s\n", "relatorioMensagensOk()");
    if (conf->getComando(nrTicket).solicitante != tbMonitor)
        return;
    SDEBUG(8, " %s\n", "continuando");
    QString linhas;
    for (int i = 0; i < lstdatasenvio.size(); ++i)
        linhas += linhaTabela({lstdatasenvio.at(i), lstmensagens.value(i), lstorigens.value(i)});
    mostrarRelatorioSimples(
        this, tabelaHtml(cabecalhoNegrito({tr("Data Envio"), tr("Mensagem"), tr("Origem")}), linhas));
}

void frmMain::relatorioOperacaoOk(uint16_t nrTicket, QList<uint32_t> lstveioid, QStringList lstloginini,
                                  QStringList lstdataini, QStringList lstloginfim, QStringList lstdatafim,
                                  QList<uint32_t> lstrotaoid, QStringList lstrotanome)
{
    SDEBUG(8, " %s\n", "relatorioOperacaoOk()");
    if (conf->getComando(nrTicket).solicitante != tbMonitor)
        return;
    SDEBUG(8, " %s\n", "continuando");
    QString linhas;
    for (int i = 0; i < lstrotaoid.size(); ++i) {
        // An id the cache does not hold gives an empty plate.
        const QString placa = conf->getVeiculo(lstveioid.value(i)).getVeiplaca();
        linhas += linhaTabela({placa, lstloginini.value(i), lstdataini.value(i), lstloginfim.value(i),
                               lstdatafim.value(i), lstrotanome.value(i)});
    }
    // A soft hyphen follows the accented i.
    mostrarRelatorioSimples(this, tabelaHtml(cabecalhoNegrito({tr("Placa"), tr("Login in\u00ed\u00ad" "cio"),
                                                         tr("Data in\u00ed\u00ad" "cio"), tr("Login fim"),
                                                         tr("Data fim"), tr("Rota")}),
                                       linhas));
}

void frmMain::relatorioLoginOnlineOk(uint16_t nrTicket, QList<uint32_t> lstlogoid, QStringList lstloglogin,
                                     QStringList lstip_login, QStringList lstip_conexao, QStringList lstdataconexao)
{
    SDEBUG(8, " %s\n", "relatorioLoginOnlineOk()");
    if (conf->getComando(nrTicket).solicitante != tbMonitor)
        return;
    SDEBUG(8, " %s\n", "continuando");
    QString linhas;
    for (int i = 0; i < lstlogoid.size(); ++i) {
        // Server time as "dd/MM/yyyy hh:mm:ss", shown in the operator's zone with its offset.
        const QString servidor = lstdataconexao.value(i).left(19);
        const QString local = conf->converterHorarioServidorLocal(servidor, FORMATO_LOGIN_ONLINE);
        const QString offset =
            conf->getOffsetTimezoneData(QDateTime::fromString(servidor, FORMATO_LOGIN_ONLINE));
        linhas += linhaTabela({lstloglogin.value(i), lstip_login.value(i), lstip_conexao.value(i),
                               local + QStringLiteral(" (") + offset + QLatin1Char(')')});
    }
    const QString html = tabelaHtml(
        cabecalhoNegrito({tr("Login"), tr("Ip local"), tr("Ip da conexão"), tr("Data da conexão")}), linhas);
    const QSize salvo = conf->getTamJanRelLoginOnline();
    cliConf* estado = conf;
    mostrarRelatorioTitulado(this, tr("Relatório de login online"), salvo.isValid() ? salvo : TAMANHO_LOGIN_ONLINE,
                             html, [estado](QSize tamanho) { estado->setTamJanRelLoginOnline(tamanho); });
}

void frmMain::relatorioVeiculosPanicoTeste(uint16_t nrTicket, QString veioids)
{
    SDEBUG(8, " %s\n", "relatorioVeiculosPanicoTeste()");
    if (conf->getComando(nrTicket).solicitante != tbMonitor)
        return;
    SDEBUG(8, " %s\n", "continuando");
    const QList<QStringList> veiculos = conf->getVeiculosPanicoTeste(veioids);
    QString html = QStringLiteral(
        "<html>  <style type='text/css'>"
        ".header { border-style: solid; background-color: #808080; color: #FFF; height: 100px; padding: 3px; "
        "font-size: 14px; } "
        ".line1 { background-color: #E8E8E8; font-size: 13px; } "
        ".line2 { background-color: #FFF; font-size: 13px; } "
        ".header th { padding: 5px; } "
        ".line1 td, .line2 td { padding: 3px; } "
        ".fonte { font-family: Verdana, Geneva, sans-serif; }"
        "</style><table border='0'>");
    html += QStringLiteral("<tr class='header fonte'><th>")
        + QStringList{tr("Cliente"), tr("Placa"), tr("Data Posição"), tr("Velocidade"), tr("Ignição"),
                      tr("Estado"), tr("Município"), tr("Rua")}
              .join(QStringLiteral("</th><th>"))
        + QStringLiteral("</th></tr>");
    if (veiculos.isEmpty())
        html += QStringLiteral("<tr><td class='fonte' colspan='8'>")
            + tr("Não há nenhum veículo em teste de pânico.") + QStringLiteral("</td></tr>");
    for (int i = 0; i < veiculos.size(); ++i) {
        const QStringList& v = veiculos.at(i);
        const QString data = v.value(2).isEmpty()
            ? QString()
            : conf->converterHorarioServidorLocal(v.value(2), FORMATO_POSICAO);
        const QString ignicao = v.value(4) == QLatin1String("1") ? tr("Sim") : tr("Não");
        html += QStringLiteral("<tr class='fonte ") + (i % 2 ? QStringLiteral("line1") : QStringLiteral("line2"))
            + QStringLiteral("'><td>") + v.value(0) + QStringLiteral("</td><td>") + v.value(1)
            + QStringLiteral("</td><td>") + data + QStringLiteral("</td><td align='center'>") + v.value(3)
            + QStringLiteral("</td><td align='center'>") + ignicao + QStringLiteral("</td><td align='center'>")
            + v.value(5) + QStringLiteral("</td><td>") + v.value(6) + QStringLiteral("</td><td>") + v.value(7)
            + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table></html>");
    mostrarRelatorioTitulado(this, tr("Relatório De Ve\u00ed\u00ad" "culos em Teste de Pânico"), size(), html);
}

// The image is kept for the vehicle; the vehicle window opens on its image tab once the
// inhibited devices of the vehicle have been asked again.
void frmMain::getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg)
{
    SDEBUG(1, " %s\n", "getUltimaImagemOk()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != tbMonitor) {
        SDEBUG(1, " %s\n", "solicitante != tbMonitor");
        return;
    }
    SDEBUG(1, " %s\n", "solicitante = tbMonitor");
    SDEBUG(1, " %s\n", "continuando");
    const uint32_t veioid = conf->getVeiculo(pedido.dados.toUInt()).getVeioid();
    veiculo->setAbrirImagem(true);
    SDEBUG(1, " %s\n", "Setando imagem");
    conf->setVeiImagem(veioid, pixImg, data);
    SDEBUG(1, " %s\n", "Mostrando Veiculo");
    conf->getDispositivosInibidos(veioid);
}
