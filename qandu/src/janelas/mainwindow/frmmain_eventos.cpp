// Pushed events: panel lines, the popup queue, the count of service notifications and the vehicle window of the monitor's current row.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "reports/frmrelatorioimagens.h"
#include "vehicle/frmveiculo.h"

namespace {

// The plate of the cached occurrence's vehicle; empty when the occurrence is not cached (a
// concluded one has already left), without asking the cache for a vehicle 0.
QString placaDaOcorrencia(cliConf* conf, uint64_t ocooid)
{
    const uint32_t veioid = conf->getOcorrencia(ocooid).getOcoveioid();
    return veioid != 0 ? conf->getVeiculo(veioid).getVeiplaca() : QString();
}

// The update's status character: the decoder sends its code; a text stands for its first character.
bool estadoVisualizado(const QVariant& estado)
{
    if (estado.type() == QVariant::String)
        return estado.toString() == QLatin1String("V");
    return estado.toInt() == 'V';
}

// A popup that a window opened after it would hold under it (a modal window blocks the ones
// shown before it) comes back on top of that window, so the operator can still close it.
class PopupPorCima : public QObject
{
public:
    explicit PopupPorCima(QWidget* caixa) : QObject(caixa), caixa(caixa)
    {
        caixa->installEventFilter(this);
        // Any window shown after it, modal or not, would cover it too.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == caixa && evento->type() == QEvent::WindowBlocked) {
            QTimer::singleShot(0, caixa, [c = caixa] {
                if (c->isVisible()) {
                    c->hide();
                    c->show();
                    c->raise();
                }
            });
        } else if (objeto != caixa && evento->type() == QEvent::Show && objeto->isWidgetType()
                   && (static_cast<QWidget*>(objeto)->windowType() == Qt::Window
                       || static_cast<QWidget*>(objeto)->windowType() == Qt::Dialog)) {
            QTimer::singleShot(0, caixa, [c = caixa] {
                if (c->isVisible())
                    c->raise();
            });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QWidget* caixa;
};

} // namespace

void frmMain::novoEvento(uint16_t comando, QVariantList lstDados)
{
    SDEBUG(1, " %s%u\n", " > novoEvento() ", static_cast<unsigned>(comando));
    auto item = [&lstDados](int i) { return i < lstDados.size() ? lstDados.at(i) : QVariant(); };
    QString texto;
    switch (comando) {
    case 1:
        texto = tr("Alerta de atualização de cadastro de clientes:") + QLatin1Char(' ')
                + item(1).toString() + QStringLiteral(" - ") + item(2).toString() + QStringLiteral(" - ")
                + item(3).toString();
        break;
    case 2:
        return;
    case 3:
        texto = tr("Alerta de remoção de cadastro de clientes");
        break;
    case 4:
        texto = tr("Alerta de remoção de cadastro de veículos");
        break;
    case 5:
        SDEBUG(8, " %s\n", "EVT_POSICAO");
        return;
    case 6: {
        const QString placa = placaDaOcorrencia(conf, item(0).toULongLong());
        texto = tr("Nova Ocorrência") + QStringLiteral(": ") + placa + QStringLiteral("\n ") + tr("Alerta")
                + QLatin1Char(':') + conf->montarDescricaoEvento(item(3).toString(), false, false)
                + QStringLiteral("\n") + tr("Ação") + QLatin1Char(':')
                + conf->montarDescricaoEvento(item(4).toString(), true, false);
        break;
    }
    case 7: {
        const QString placa = placaDaOcorrencia(conf, item(0).toULongLong());
        const QString estado = estadoVisualizado(item(1)) ? tr("Visualizado") : tr("Concluído");
        texto = tr("Atualização de Ocorrência") + QStringLiteral(": ") + placa + QLatin1Char(' ') + estado;
        break;
    }
    case 8: {
        // The service's own markup stays; "|" breaks the line and "^" is a blank.
        QString corpo = item(1).toString();
        corpo.replace(QLatin1Char('^'), QLatin1Char(' '));
        corpo.replace(QLatin1Char('|'), QStringLiteral("<br>"));
        popupTitulos.append(item(0).toString());
        popupTextos.append(QStringLiteral("<html><body><font size=\"4\">") + corpo
                           + QStringLiteral("</font></body></html>"));
        return;
    }
    default:
        texto = tr("Alerta desconhecido");
        break;
    }
    mensagemNova(texto);
    mensagemNova(tr("Novo Alerta:"), true);
}

void frmMain::mostrarPopup()
{
    // One box at a time, without a loop of its own: closing it shows the next, whatever
    // window opened meanwhile. Popups that arrive while a box is open join the queue.
    if (caixaPopup)
        return;
    timerPopup->stop();
    mostrarProximoPopup();
}

void frmMain::mostrarProximoPopup()
{
    if (popupTitulos.isEmpty() || popupTextos.isEmpty()) {
        timerPopup->start();
        return;
    }
    auto* caixa = new QMessageBox(QMessageBox::Information, popupTitulos.first(), popupTextos.first(),
                                  QMessageBox::Ok, this);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->setWindowModality(Qt::ApplicationModal);
    new PopupPorCima(caixa);
    connect(caixa, &QDialog::finished, this, [this] {
        if (!popupTitulos.isEmpty())
            popupTitulos.removeFirst();
        if (!popupTextos.isEmpty())
            popupTextos.removeFirst();
        caixaPopup = nullptr;
        mostrarProximoPopup();
    });
    caixaPopup = caixa;
    caixa->show();
}

// The notification window sends 1, a list's size, or -1 as an unsigned pattern.
void frmMain::atualizarNotificacoes(uint32_t cont)
{
    const int64_t atual = acaoNotificacoes->iconText().toLongLong();
    const int64_t soma = atual + static_cast<int32_t>(cont);
    acaoNotificacoes->setIconText(QString::number(qMax<int64_t>(0, soma)));
}

void frmMain::mostrarVeiculo(uint32_t veioid)
{
    if (veioid == 0)
        veioid = tbMonitor->getVeioidAtual();
    // The window opens when the fresh list of inhibited devices arrives.
    conf->getDispositivosInibidos(veioid);
}

void frmMain::mostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg)
{
    SDEBUG(8, " mostrarVeiculo() veioid=%u\n", static_cast<unsigned>(veioid));
    if (veioid == 0)
        SDEBUG(2, " %s\n", " sem veioid para mostrar o veículo");
    veiculo->accept();
    veiculo->mostrarVeiculo(veioid, lstatg, true);
}

void frmMain::mostrarVeiculoImagem()
{
    tbMonitor->cmdGetUltimaImagem();
}

void frmMain::mostrarVeiculoAlerta()
{
    veiculo->setAbrirAlerta(true);
    mostrarVeiculo();
}

void frmMain::mostrarVeiculoTexto()
{
    veiculo->setAbrirTexto(true);
    mostrarVeiculo();
}

void frmMain::mostrarVeiculoMacro()
{
    veiculo->setAbrirMacro(true);
    mostrarVeiculo();
}

void frmMain::getRelatorioImagens(uint32_t veioid)
{
    relatorioImagens->setInformacoes(veioid);
    relatorioImagens->show();
}
