#include "reports/frmlog.h"

#include <QAction>
#include <QDateTime>
#include <QMessageBox>

#include "state/cliconf.h"
#include "core/dadosveiculo.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace {

const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString TODOS = QStringLiteral("%");

void recomecar(QComboBox* lista, const QString& todos)
{
    lista->clear();
    lista->addItem(todos, TODOS);
}

} // namespace

frmLog::frmLog(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    carregarFormatos();
}

frmLog::~frmLog()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLog::limpar()
{
    // The login cancel leaves the server log dialog as it is.
    SDEBUG(1, " %s\n", " > limpar()");
}

bool frmLog::meuPedido(uint16_t ticket)
{
    return conf->getComando(ticket).solicitante == this;
}

QObject* frmLog::requisitante()
{
    // The one shown, while its connection is still to come: Ok again replaces what it asks.
    if (pedidoMostrado && !pedidos.value(pedidoMostrado).entregue)
        return pedidoMostrado;
    // One whose request went out already, else a new one.
    for (auto it = pedidos.cbegin(); it != pedidos.cend(); ++it)
        if (it.value().entregue)
            return it.key();
    return new QObject(this);
}

void frmLog::carregarFormatos()
{
    cmbFormato->clear();
    cmbFormato->addItem(QIcon(QStringLiteral(":/main/imagens/rel_html.png")), QStringLiteral("html"), 1);
}

void frmLog::limparFiltros()
{
    for (QWidget* w : {static_cast<QWidget*>(lblVeiculo), static_cast<QWidget*>(cmbVeiculo),
                       static_cast<QWidget*>(lblAcaoEmbarcadaYmr), static_cast<QWidget*>(cmbAcaoEmbarcadaYmr),
                       static_cast<QWidget*>(lblLogin), static_cast<QWidget*>(cmbLogin)})
        w->hide();
    spbQuantidade->setValue(10);
}

void frmLog::iniciarDatas()
{
    const QDateTime agora = QDateTime::currentDateTime();
    dtedtDataInicial->setDateTime(agora.addDays(-1));
    dtedtDataFinal->setDateTime(agora);
}

void frmLog::carregarVeiculos()
{
    recomecar(cmbVeiculo, tr("Todos"));
    for (const dadosVeiculo& v : conf->getVeiculos())
        cmbVeiculo->addItem(v.getPlaca(), v.getVeioid());
}

void frmLog::mostrar(QAction* act)
{
    SDEBUG(1, " %s\n", " > mostrar()");
    reloid = act ? act->data().toUInt() : 0;
    // A request confirmed before goes on as it was asked.
    pedidoMostrado = nullptr;
    limparFiltros();
    iniciarDatas();
    carregarVeiculos();
    emit getLogins(this);
    QString titulo;
    switch (reloid) {
    case 27:
        titulo = tr("Log de associação de veículos");
        lblVeiculo->show();
        cmbVeiculo->show();
        break;
    case 46:
        titulo = tr("Log de associação de Grupos de veículos");
        lblVeiculo->show();
        cmbVeiculo->show();
        break;
    case 28:
        titulo = tr("Log de erro ao embarcar ação embarcada Ymr");
        lblVeiculo->show();
        cmbVeiculo->show();
        lblAcaoEmbarcadaYmr->show();
        cmbAcaoEmbarcadaYmr->show();
        emit getAcaoEmbarcadaQb900(this);
        break;
    case 29:
        titulo = tr("Log de tempo de expiração de comando GPRS e satelital");
        break;
    case 30:
        titulo = tr("Log de configuração de restrição de condição e ação de alerta e ação embarcada");
        break;
    default:
        break;
    }
    setWindowTitle(titulo);
    setMinimumWidth(770);
    adjustSize();
    show();
}

void frmLog::getLoginsOk(uint16_t ticket)
{
    if (!meuPedido(ticket))
        return;
    recomecar(cmbLogin, tr("Todos"));
    const QList<QStringList> logins = conf->getLogins();
    for (int i = 1; i < logins.size(); ++i)
        cmbLogin->addItem(logins.at(i).value(1), logins.at(i).value(0));
}

void frmLog::getAcaoEmbarcadaQb900Ok(uint16_t ticket)
{
    if (!meuPedido(ticket))
        return;
    recomecar(cmbAcaoEmbarcadaYmr, tr("Todos"));
    for (const QStringList& acao : conf->getAcaoEmbarcadaQb900())
        cmbAcaoEmbarcadaYmr->addItem(acao.value(1), acao.value(0));
}

void frmLog::on_btnOk_clicked()
{
    SDEBUG(1, " %s\n", " > on_btnOk_clicked()");
    if (dtedtDataInicial->dateTime() > dtedtDataFinal->dateTime()) {
        QMessageBox::information(nullptr, tr("Aviso"), tr("A data inicial deverá ser inferior a data final!"),
                                 QMessageBox::Ok);
        return;
    }
    QString letras = QStringLiteral("ss");
    QStringList valores{dtedtDataInicial->dateTime().toString(FORMATO_DATA),
                        dtedtDataFinal->dateTime().toString(FORMATO_DATA)};
    auto anexar = [&letras, &valores](const QString& valor) {
        letras += QLatin1Char('s');
        valores << valor;
    };
    if (reloid == 27 || reloid == 28 || reloid == 46)
        anexar(cmbVeiculo->currentData().toString());
    // A filter whose row is hidden for the kind always asks for every value.
    if (reloid == 27)
        anexar(TODOS);
    if (reloid == 28)
        anexar(cmbAcaoEmbarcadaYmr->currentData().toString());
    if (reloid == 46)
        anexar(TODOS);
    anexar(QString::number(spbQuantidade->value()));
    solicitarRelatorio(letras, valores, static_cast<uint8_t>(cmbFormato->currentData().toUInt()));
}

void frmLog::solicitarRelatorio(const QString& strV, const QStringList& strlValores, uint8_t reltipo)
{
    this->strV = strV;
    this->strlValores = strlValores;
    this->reltipo = reltipo;
    QObject* quem = requisitante();
    PedidoLog pedido;
    pedido.reloid = reloid;
    pedido.strV = strV;
    pedido.valores = strlValores;
    pedido.reltipo = reltipo;
    pedidos.insert(quem, pedido);
    pedidoMostrado = quem;
    emit report(quem);
}

void frmLog::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    QObject* quem = conf->getComando(ticket).solicitante;
    auto it = pedidos.find(quem);
    if (!quem || it == pedidos.end() || it->entregue || !tcpcTemp)
        return;
    it->entregue = true;
    // Handed over after the dialog was closed: nothing is asked any more.
    if (it->cancelado)
        return;
    SDEBUG(1, " %s\n", "continuando");
    const PedidoLog pedido = it.value();
    tcpcTemp->getRelatorio2(this, pedido.reloid, 0, pedido.strV, pedido.valores, pedido.reltipo);
    // The dialog closes with its own request; another kind chosen since stays open.
    if (pedidoMostrado == quem)
        close();
}

void frmLog::reject()
{
    if (pedidoMostrado) {
        auto it = pedidos.find(pedidoMostrado);
        if (it != pedidos.end() && !it->entregue)
            it->cancelado = true;
        pedidoMostrado = nullptr;
    }
    reloid = 0;
    QDialog::reject();
}
