// Occurrences of the vehicle window: the three panels, their tab titles and the status
// and paging requests they lead to.
#include "vehicle/frmveiculo.h"

#include <QStringList>
#include <QTabWidget>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "vehicle/sframeevento.h"

namespace {

// Occurrence status bytes of the update request.
const uint8_t STATUS_VISUALIZADO_ATE = 86;   // 'V'
const uint8_t STATUS_CONCLUIDO_ATE = 67;     // 'C'
const uint8_t STATUS_CONCLUIDO = 79;         // 'O'

const uint32_t EVENTO_TEXTO_LIVRE = 2;
const uint32_t EVENTO_COMANDO_EXPIRADO = 4;

bool macroNaoVistaAoAbrir(uint32_t eveoid) { return eveoid == 3 || eveoid == 5 || eveoid == 8; }

bool macro(uint32_t eveoid) { return eveoid == 1 || macroNaoVistaAoAbrir(eveoid); }

} // namespace

void frmVeiculo::atualizarOcorrenciasNaoVisualizadas()
{
    SDEBUG(1, " %s\n", "atualizarOcorrenciasNaoVisualizadas()");
    const QList<QStringList> grupos = conf->getOcorrenciasNaoVisualizadas(veioid);
    for (const QStringList& grupo : grupos) {
        const uint32_t eveoid = grupo.value(1).toUInt();
        // Free texts and macro messages are marked one by one, when opened.
        if (eveoid == EVENTO_TEXTO_LIVRE || macroNaoVistaAoAbrir(eveoid))
            continue;
        emit atualizarOcorrencias(this, grupo.value(0).toULongLong(), eveoid, veioid, STATUS_VISUALIZADO_ATE,
                                  grupo.value(2));
    }
}

void frmVeiculo::carregarOcorrencias()
{
    SDEBUG(1, " %s\n", "carregarOcorrencias()");
    limpar();
    const QList<dadosOcorrencia> ocorrencias = conf->getOcorrencias(veioid);
    qtdAlertas = 0;
    qtdTextoLivre = 0;
    qtdMacros = 0;
    for (const dadosOcorrencia& oco : ocorrencias) {
        if (oco.ocoeveoid == EVENTO_TEXTO_LIVRE) {
            frameTextoLivre->inserirOcorrencia(oco);
            ++qtdTextoLivre;
        } else if (macro(oco.ocoeveoid)) {
            frameMacros->inserirOcorrencia(oco);
            ++qtdMacros;
        } else {
            frameAlertas->inserirOcorrencia(oco);
            ++qtdAlertas;
        }
    }
    auto titular = [this](QWidget* pagina, const QString& nome, uint32_t quantidade) {
        const int i = tabWidget->indexOf(pagina);
        if (i >= 0)
            tabWidget->setTabText(i, nome + QStringLiteral(" (") + QString::number(quantidade) + QLatin1Char(')'));
    };
    titular(tabAlertas, tr("Alertas"), qtdAlertas);
    titular(tabTextoLivre, tr("Texto livre"), qtdTextoLivre);
    titular(tabMacros, tr("Macros"), qtdMacros);
}

void frmVeiculo::concluirOcorrencia(dadosOcorrencia& oco)
{
    SDEBUG(1, " %s\n", "concluirOcorrencia()");
    const uint8_t status = oco.ocoeveoid == EVENTO_COMANDO_EXPIRADO ? STATUS_CONCLUIDO : STATUS_CONCLUIDO_ATE;
    emit atualizarOcorrencias(this, oco.ocooid, oco.ocoeveoid, oco.ocoveioid, status, oco.ocoeventoconf);
    // The last loaded alert goes: ask the service for more.
    if (qtdAlertas == 1)
        requestMorePending();
}

void frmVeiculo::concluirTodasOcorrencias(dadosOcorrencia& oco)
{
    SDEBUG(1, " %s\n", "concluirOcorrencias()");
    emit atualizarOcorrencias(this, oco.ocooid, oco.ocoeveoid, oco.ocoveioid, STATUS_CONCLUIDO_ATE, oco.ocoeventoconf);
}

void frmVeiculo::atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status)
{
    SDEBUG(1, " %s\n", "atualizarOcorrenciaStatus()");
    emit atualizarOcorrencias(this, oco.ocooid, oco.ocoeveoid, oco.ocoveioid, status, oco.ocoeventoconf);
    if (status != STATUS_CONCLUIDO)
        return;
    if ((qtdMacros == 1 && macroNaoVistaAoAbrir(oco.ocoeveoid))
        || (qtdTextoLivre == 1 && oco.ocoeveoid == EVENTO_TEXTO_LIVRE))
        requestMorePending();
}

void frmVeiculo::requestMorePending()
{
    SDEBUG(1, " %s\n", "requestMorePending()");
    emit getOcoPendVeiooid(this, veioid);
}

void frmVeiculo::requestUpdateOccurrences()
{
    // A hidden window marks nothing as viewed: the operator does not see it.
    if (isVisible())
        atualizarOcorrenciasNaoVisualizadas();
    carregarOcorrencias();
}

void frmVeiculo::insOcorrencia(dadosOcorrencia oco)
{
    SDEBUG(1, " %s\n", "insOcorrencia()");
    if (oco.ocoveioid == veioid && isVisible())
        atualizarOcorrenciasNaoVisualizadas();
}

void frmVeiculo::insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias)
{
    if (!isVisible())
        return;
    for (const dadosOcorrencia& oco : ocorrencias) {
        if (oco.ocoveioid == veioid) {
            atualizarOcorrenciasNaoVisualizadas();
            return;
        }
    }
}

void frmVeiculo::atualizarOcorrencia(dadosOcorrencia& oco)
{
    SDEBUG(1, " %s\n", "atualizarOcorrencia()");
    if (oco.ocoveioid == veioid && isVisible())
        carregarOcorrencias();
}

void frmVeiculo::inserirPontoReferenciaEvento(uint64_t ocooid, QString porenome, uint32_t porealtura,
                                             uint32_t porelargura)
{
    SDEBUG(1, " %s\n", "inserirPontoReferenciaEvento()");
    emit inserirPontoRefEvento(this, ocooid, porenome, porealtura, porelargura);
}
