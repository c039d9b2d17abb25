// Settings the service keeps for the operator: command expiry, the analysis rights of the
// special mask, time zone and language.
#include "admin/frmconfig.h"

#include <QDateTime>
#include <QListView>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTimeZone>

#include <algorithm>

#include "state/cliconf.h"
#include "core/idioma.h"
#include "core/regiaoidioma.h"
#include "core/sdebug.h"
#include "core/stcomando.h"

namespace {

const uint32_t MINUTOS_EXPIRACAO[] = {15, 30, 60, 360, 720, 1440};
const uint64_t BITS_ANALISE = 0xFu;

} // namespace

uint32_t frmConfig::minutosExpiracao(int indice)
{
    if (indice < 0 || indice >= int(std::size(MINUTOS_EXPIRACAO)))
        return SEM_EXPIRACAO;
    return MINUTOS_EXPIRACAO[indice];
}

int frmConfig::indiceExpiracao(uint32_t minutos)
{
    const auto* fim = std::end(MINUTOS_EXPIRACAO);
    const auto* p = std::find(std::begin(MINUTOS_EXPIRACAO), fim, minutos);
    return p == fim ? -1 : int(p - std::begin(MINUTOS_EXPIRACAO));
}

bool frmConfig::isAdministrador() const
{
    return conf->isOperadorAdministrador();
}

bool frmConfig::isAdministradorIp() const
{
    const QString nome = conf->getNomeLoginAdministrador();
    const QString login = conf->getLoginOperador();
    return !nome.isEmpty() && (login == nome || login == nome.toUpper());
}

void frmConfig::getConfTempoExpOk(uint16_t ticketAtual, uint32_t tempoGprs, uint32_t tempoSatelital,
                                  uint8_t gerarPopUp)
{
    SDEBUG(1, " %s\n", " > getConfTempoExpOk()");
    cmbTempoExpGprs->setCurrentIndex(indiceExpiracao(tempoGprs));
    cmbTempoExpSatelital->setCurrentIndex(indiceExpiracao(tempoSatelital));
    tempoExpGprsGuardado = tempoGprs;
    tempoExpSatelitalGuardado = tempoSatelital;
    chkTempoExpGerarPopUp->setChecked(gerarPopUp != 0);
    conf->setGerarPopUp(gerarPopUp != 0);
    if (conf->getComando(ticketAtual).solicitante == this)
        show();
}

void frmConfig::confTempoExp()
{
    // Nothing reaches the service without a session.
    if (!logado)
        return;
    // A time the list does not offer leaves its box empty, and goes back as the service sent it.
    const auto minutos = [](const QComboBox* c, uint32_t guardado) {
        return c->currentIndex() < 0 ? guardado : minutosExpiracao(c->currentIndex());
    };
    emit setConfTempoExp(this, minutos(cmbTempoExpGprs, tempoExpGprsGuardado),
                         minutos(cmbTempoExpSatelital, tempoExpSatelitalGuardado),
                         chkTempoExpGerarPopUp->isChecked() ? 1 : 0);
}

void frmConfig::carregarPermissaoEspecial()
{
    const QList<QCheckBox*> caixas{chkAnalisarAlertaItemCondicao, chkAnalisarAlertaItemAcao,
                                   chkAnalisarAcaoItemCondicao, chkAnalisarAcaoItemAcao};
    for (int bit = 0; bit < caixas.size(); ++bit)
        caixas.at(bit)->setChecked((conf->permissaoEspecial & (uint64_t(1) << bit)) != 0);
}

void frmConfig::gravarPermissaoEspecial()
{
    if (!logado || !isAdministrador())
        return;
    const QList<QCheckBox*> caixas{chkAnalisarAlertaItemCondicao, chkAnalisarAlertaItemAcao,
                                   chkAnalisarAcaoItemCondicao, chkAnalisarAcaoItemAcao};
    uint64_t mascara = conf->permissaoEspecial & ~BITS_ANALISE;
    for (int bit = 0; bit < caixas.size(); ++bit)
        if (caixas.at(bit)->isChecked())
            mascara |= uint64_t(1) << bit;
    conf->setPermissaoEspecial(mascara);
    emit setPermissaoEspecial(this, mascara);
}

void frmConfig::carregarRegiaoIdioma()
{
    if (!logado)
        tbwConfiguracao->setTabEnabled(tbwConfiguracao->indexOf(tabRegiaoIdioma), false);

    cmbTz->clear();
    // Equal offsets come in the reverse of the cache's order.
    QList<QTimeZone> zonas = conf->getListTimezone();
    std::reverse(zonas.begin(), zonas.end());
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    std::stable_sort(zonas.begin(), zonas.end(), [&agora](const QTimeZone& a, const QTimeZone& b) {
        return a.standardTimeOffset(agora) < b.standardTimeOffset(agora);
    });

    auto* modelo = new QStandardItemModel(0, 3, this);
    for (const QTimeZone& z : zonas) {
        if (!z.isValid())
            continue;
        const QString texto =
            QStringLiteral("(") + conf->getOffsetTimezone(z) + QStringLiteral(") ") + conf->getNomeTimezone(z);
        modelo->appendRow({new QStandardItem(QString::number(z.standardTimeOffset(agora))),
                           new QStandardItem(QString::fromLatin1(z.id())), new QStandardItem(texto)});
    }
    auto* lista = new QListView(this);
    cmbTz->setModel(modelo);
    cmbTz->setModelColumn(2);
    cmbTz->setView(lista);
    lista->setModelColumn(2);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    cmbTz->setFocusPolicy(Qt::NoFocus);
    delete tzModelo;
    tzModelo = modelo;
    tzLista = lista;
    tzSelecao = lista->selectionModel();

    const RegiaoIdioma* regiao = RegiaoIdioma::instance();
    if (regiao->getTimeZone().isEmpty())
        on_rbTzPadrao_clicked();
    else
        on_rbTzDiferente_clicked();

    cmbIdioma->clear();
    cmbIdioma->addItem(tr("Selecione..."), 1);
    for (const Idioma& i : conf->getListaIdiomas())
        cmbIdioma->addItem(i.getNome(), i.getId());
    if (regiao->getIdioma().getId() == 1)
        on_rbIdiomaPadrao_clicked();
    else
        on_rbIdiomaDiferente_clicked();
}

void frmConfig::ocultarTimezone()
{
    if (conf->featureToggles.fusoHorario)
        return;
    grbFusoHorario->hide();
    cmbTz->hide();
    rbTzDiferente->hide();
}

void frmConfig::selecionarTimezoneAtual(bool limparSelecao)
{
    if (!tzModelo)
        return;
    const QString atual = QString::fromLatin1(conf->getTimeZone().id());
    const QList<QStandardItem*> achados = tzModelo->findItems(atual, Qt::MatchExactly, 1);
    if (limparSelecao && tzSelecao)
        tzSelecao->clearSelection();
    if (achados.isEmpty())
        return;
    const int linha = achados.first()->row();
    cmbTz->setCurrentIndex(linha);
    if (tzSelecao)
        tzSelecao->setCurrentIndex(tzModelo->index(linha, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Current
                                       | QItemSelectionModel::Rows);
}

void frmConfig::on_rbTzPadrao_clicked()
{
    rbTzPadrao->setChecked(true);
    cmbTz->setEnabled(false);
    selecionarTimezoneAtual(false);
}

void frmConfig::on_rbTzDiferente_clicked()
{
    rbTzDiferente->setChecked(true);
    cmbTz->setEnabled(true);
    selecionarTimezoneAtual(true);
}

void frmConfig::on_rbIdiomaPadrao_clicked()
{
    rbIdiomaPadrao->setChecked(true);
    cmbIdioma->setEnabled(false);
    cmbIdioma->setCurrentIndex(0);
}

void frmConfig::on_rbIdiomaDiferente_clicked()
{
    rbIdiomaDiferente->setChecked(true);
    cmbIdioma->setEnabled(true);
    const uint16_t id = RegiaoIdioma::instance()->getIdioma().getId();
    cmbIdioma->setCurrentIndex(id == 1 ? 0 : cmbIdioma->findData(id));
}

void frmConfig::gravarRegiaoIdioma()
{
    RegiaoIdioma* regiao = RegiaoIdioma::instance();
    if (rbTzDiferente->isChecked()) {
        const QModelIndex atual = tzSelecao ? tzSelecao->currentIndex() : QModelIndex();
        if (!atual.isValid())
            QMessageBox::warning(this, tr("Aviso"), tr("Nenhum fuso horário foi selecionado."), QMessageBox::Ok);
        else
            regiao->setTimeZone(tzModelo->index(atual.row(), 1).data().toString());
    } else {
        regiao->setTimeZone(QString());
    }
    if (!logado)
        return;
    // A language the list does not offer leaves the box empty and stays as it is.
    if (cmbIdioma->currentIndex() >= 0) {
        const uint16_t id = static_cast<uint16_t>(cmbIdioma->currentData().toUInt());
        Idioma idioma = conf->getIdiomaById(id);
        if (idioma.getId() != id)
            idioma = Idioma(id, QString(), QString());
        regiao->setIdioma(idioma);
    }
    emit signalEnviarUserConfigs();
    emit signalExibirEscolhaReiniciarQanduIdioma('c');
}
