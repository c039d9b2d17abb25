#include "drivingtime/frmfiltroajustetempodirecao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QSplashScreen>
#include <QThread>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivingtime/frmmanutencaoponto.h"
#include "ui_frmFiltroAjusteTempoDirecao.h"

std::function<QDateTime()> frmFiltroAjusteTempoDirecao::relogio = [] { return QDateTime::currentDateTime(); };
int frmFiltroAjusteTempoDirecao::limiteEsperaMs = 30000;

namespace {

// The load screen that a click cancels.
class TelaEspera : public QSplashScreen
{
public:
    using QSplashScreen::QSplashScreen;
    bool cancelada = false;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        cancelada = true;
        QSplashScreen::mousePressEvent(e);
    }
};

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

    QList<QStringList> motoristas = conf->getMotoristas(true);
    QList<QStringList> tipos = conf->getTiposTempoDirecao();
    TelaEspera tela(QPixmap(QStringLiteral(":main/imagens/loading.png")), Qt::WindowStaysOnTopHint);
    tela.show();
    QElapsedTimer espera;
    espera.start();
    while ((motoristas.isEmpty() || tipos.isEmpty()) && !tela.cancelada && espera.elapsed() < limiteEsperaMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
        motoristas = conf->getMotoristas(true);
        tipos = conf->getTiposTempoDirecao();
    }
    tela.close();
    pronto = !motoristas.isEmpty() && !tipos.isEmpty();
    if (!pronto) {
        QMessageBox::critical(nullptr, tr("Manutenção de Ponto"),
                              tr("Não foi possível carregar os motoristas e os tipos de evento. Tente novamente."),
                              QMessageBox::Ok);
        return;
    }
    for (const QStringList& m : motoristas) {
        auto* item = new QListWidgetItem(m.value(1));
        item->setData(Qt::UserRole, m.value(0));
        ui->lstwMotorista->addItem(item);
    }
}

frmFiltroAjusteTempoDirecao::~frmFiltroAjusteTempoDirecao()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmFiltroAjusteTempoDirecao::on_filtroMotorista_textChanged(const QString& arg1)
{
    for (int i = 0; i < ui->lstwMotorista->count(); ++i) {
        QListWidgetItem* item = ui->lstwMotorista->item(i);
        item->setHidden(!item->text().contains(arg1, Qt::CaseInsensitive));
    }
}

bool frmFiltroAjusteTempoDirecao::validarFiltro()
{
    auto recusar = [](const QString& titulo, const QString& texto, QWidget* foco) {
        QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
        foco->setFocus();
        return false;
    };
    if (ui->lstwMotorista->currentRow() < 0)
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
