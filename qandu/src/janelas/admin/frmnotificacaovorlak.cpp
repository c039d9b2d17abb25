#include "admin/frmnotificacaovorlak.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "core/sdebug.h"
#include "ui_frmNotificacaoVorlak.h"

namespace {

// The frame fills its tab page and follows its size.
void encaixar(QWidget* pagina, QWidget* frame)
{
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

} // namespace

frmNotificacaoVorlak::frmNotificacaoVorlak(QWidget* parent, cliConf* conf, tcpClient* /*conexao*/)
    : QDialog(parent), ui(new Ui_frmNotificacaoVorlak)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->setupUi(this);
    setWindowTitle(tr("Notificações"));

    frameNotificacoes = new FrameNotificacaoVorlak(ui->tabNotificacoes, conf, FrameNotificacaoVorlak::Pendentes);
    encaixar(ui->tabNotificacoes, frameNotificacoes);
    frameHistorico = new FrameNotificacaoVorlak(ui->tabHistorico, conf, FrameNotificacaoVorlak::Historico);
    encaixar(ui->tabHistorico, frameHistorico);

    // The main window wires the window's requests to the principal connection.
    connect(frameHistorico,
            static_cast<void (FrameNotificacaoVorlak::*)(QObject*, QString, QString, QString)>(
                &FrameNotificacaoVorlak::getNotificacaoVorlak),
            this, &frmNotificacaoVorlak::getNotificacaoVorlak);
    connect(frameNotificacoes, &FrameNotificacaoVorlak::concluirNotificacoes, this,
            &frmNotificacaoVorlak::concluirNotificacoes);
}

frmNotificacaoVorlak::~frmNotificacaoVorlak()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmNotificacaoVorlak::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    clearNotificacoes();
}

void frmNotificacaoVorlak::clearNotificacoes()
{
    frameNotificacoes->clearNotificacoes();
    frameHistorico->clearNotificacoes();
}

void frmNotificacaoVorlak::reiniciarHistorico()
{
    frameHistorico->clearNotificacoes();
    frameHistorico->show();
}

void frmNotificacaoVorlak::show()
{
    reiniciarHistorico();
    QDialog::show();
}

void frmNotificacaoVorlak::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        reiniciarHistorico();
    QDialog::showEvent(event);
}

void frmNotificacaoVorlak::on_pushOk_clicked()
{
    hide();
}

// answers
void frmNotificacaoVorlak::insereNotificacaoVorlak(notificacaoVorlak notificacao)
{
    emit atualizarNotificacoes(1);
    frameNotificacoes->insereNotificacaoVorlak(notificacao);
}

void frmNotificacaoVorlak::insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes)
{
    if (notificacoes.isEmpty())
        return;
    emit atualizarNotificacoes(static_cast<uint32_t>(notificacoes.size()));
    frameNotificacoes->insereNotificacoesVorlak(notificacoes);
}

void frmNotificacaoVorlak::removeNotificacaoVorlak(notificacaoVorlak notificacao)
{
    // Only a row that leaves the list lowers the count.
    if (frameNotificacoes->removeNotificacaoVorlak(notificacao))
        emit atualizarNotificacoes(UINT32_MAX);
}

void frmNotificacaoVorlak::getNotificacaoVorlakOk(uint16_t nrTicket, notificacaoVorlak notificacao)
{
    frameHistorico->notificacaoDaConsulta(nrTicket, notificacao);
}
