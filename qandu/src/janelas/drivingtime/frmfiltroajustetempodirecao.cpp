#include "drivingtime/frmfiltroajustetempodirecao.h"

#include <QMessageBox>
#include <QTimer>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "drivingtime/frmmanutencaoponto.h"
#include "ui_frmFiltroAjusteTempoDirecao.h"
#include "widgets/selecaovisivel.h"
#include "widgets/telacarregando.h"

std::function<QDateTime()> frmFiltroAjusteTempoDirecao::relogio = [] { return QDateTime::currentDateTime(); };
int frmFiltroAjusteTempoDirecao::limiteEsperaMs = 30000;

namespace {

// A driver's delete accepted by the service.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

} // namespace

frmFiltroAjusteTempoDirecao::frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmFiltroAjusteTempoDirecao), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(this, &frmFiltroAjusteTempoDirecao::carregarJustificativas, conf, &cliConf::carregarJustificativas);
    connect(this, &frmFiltroAjusteTempoDirecao::getTiposTempoDirecao, conf,
            qOverload<QObject*>(&cliConf::getTiposTempoDirecao));
    emit carregarJustificativas(this);
    emit getTiposTempoDirecao(this);

    const QDateTime agora = relogio();
    ui->dtDataInicio->setDateTime(QDateTime(agora.date().addDays(-7), QTime(0, 0, 0)));
    ui->dtDataFim->setDateTime(QDateTime(agora.date(), QTime(23, 59, 59)));
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmFiltroAjusteTempoDirecao::motoristaExcluido);

    if (lerListas())
        return;
    // Waits on the answers that store the drivers and the types, not in a loop of its own.
    esperando = true;
    tela = new TelaCarregando(true);
    // A click gives the wait up, from the event loop.
    connect(tela, &TelaCarregando::clicada, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (esperando)
                concluirEspera(false);
        });
    });
    tela->show();
    limite = new QTimer(this);
    limite->setSingleShot(true);
    connect(limite, &QTimer::timeout, this, [this] { concluirEspera(false); });
    limite->start(limiteEsperaMs);
    connect(conf, &cliConf::getTiposTempoDirecaoOk, this, [this] {
        if (esperando && lerListas())
            concluirEspera(true);
    });
    connect(conf, &cliConf::motoristasGravados, this, [this] {
        if (esperando && lerListas())
            concluirEspera(true);
    });
}

bool frmFiltroAjusteTempoDirecao::lerListas()
{
    const QList<QStringList> motoristas = conf->getMotoristas(true);
    if (motoristas.isEmpty() || conf->getTiposTempoDirecao().isEmpty())
        return false;
    for (const QStringList& m : motoristas) {
        auto* item = new QListWidgetItem(m.value(1));
        item->setData(Qt::UserRole, m.value(0));
        ui->lstwMotorista->addItem(item);
    }
    pronto = true;
    return true;
}

void frmFiltroAjusteTempoDirecao::motoristaExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_MOTORISTA)
        return;
    // Gone from the service: neither offered nor left chosen for Ok.
    QListWidget* lista = ui->lstwMotorista;
    const QString texto = QString::number(id);
    for (int i = lista->count() - 1; i >= 0; --i) {
        if (lista->item(i)->data(Qt::UserRole).toString() != texto)
            continue;
        const bool escolhido = lista->currentRow() == i;
        delete lista->takeItem(i);
        if (escolhido) {
            lista->setCurrentItem(nullptr);
            lista->clearSelection();
        }
    }
}

void frmFiltroAjusteTempoDirecao::concluirEspera(bool ok)
{
    if (!esperando)
        return;
    esperando = false;
    limite->stop();
    tela->disconnect(this);
    tela->close();
    tela->deleteLater();
    tela = nullptr;
    if (!ok) {
        // The box runs from a pass of its own, not from inside the handler that gave up.
        QTimer::singleShot(0, this, [this] {
            QMessageBox::critical(nullptr, tr("Manutenção de Ponto"),
                                  tr("Não foi possível carregar os motoristas e os tipos de evento. Tente novamente."),
                                  QMessageBox::Ok);
            emit esperaConcluida(false);
            if (exibirAoCarregar)
                deleteLater();
        });
        return;
    }
    emit esperaConcluida(true);
    if (exibirAoCarregar)
        exibir();
}

void frmFiltroAjusteTempoDirecao::exibirQuandoCarregado()
{
    setAttribute(Qt::WA_DeleteOnClose);
    exibirAoCarregar = true;
    if (pronto)
        exibir();
    else if (!esperando)
        deleteLater();
}

void frmFiltroAjusteTempoDirecao::exibir()
{
    // Modal as a run of exec() is, without a loop of its own.
    setWindowModality(Qt::ApplicationModal);
    show();
}

frmFiltroAjusteTempoDirecao::~frmFiltroAjusteTempoDirecao()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    // Gone while waiting (the main window closing): its load screen goes with it.
    delete tela;
    delete ui;
}

void frmFiltroAjusteTempoDirecao::on_filtroMotorista_textChanged(const QString& arg1)
{
    for (int i = 0; i < ui->lstwMotorista->count(); ++i) {
        QListWidgetItem* item = ui->lstwMotorista->item(i);
        item->setHidden(!item->text().contains(arg1, Qt::CaseInsensitive));
    }
    // A driver the filter hides is not the one Ok opens.
    selecaovisivel::soltarOcultas(ui->lstwMotorista);
}

bool frmFiltroAjusteTempoDirecao::validarFiltro()
{
    auto recusar = [](const QString& titulo, const QString& texto, QWidget* foco) {
        QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
        foco->setFocus();
        return false;
    };
    const QListWidgetItem* atual = ui->lstwMotorista->currentItem();
    if (!atual || atual->isHidden())
        return recusar(tr("Campo deve ser informado"), tr("Motorista deve ser informado!"), ui->lstwMotorista);
    const QDateTime inicio = ui->dtDataInicio->dateTime();
    const QDateTime fim = ui->dtDataFim->dateTime();
    if (inicio > fim)
        return recusar(tr("Campo inválido"), tr("Data inicial maior que final!"), ui->dtDataInicio);
    if (inicio.daysTo(fim) > 31)
        return recusar(tr("Campo inválido"), tr("Intervalo deve ter no máximo 31 dias!"), ui->dtDataInicio);
    return true;
}

void frmFiltroAjusteTempoDirecao::on_btnOK_clicked()
{
    if (!validarFiltro())
        return;
    QListWidgetItem* item = ui->lstwMotorista->currentItem();
    auto* manutencao = new frmManutencaoPonto(this, item->data(Qt::UserRole).toUInt(), ui->dtDataInicio->dateTime(),
                                              ui->dtDataFim->dateTime(), item->text(), conf);
    manutencao->exec();
    delete manutencao;
}

void frmFiltroAjusteTempoDirecao::on_btnFechar_clicked()
{
    reject();
}
