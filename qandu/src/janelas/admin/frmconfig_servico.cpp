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
#include "widgets/esperagravacao.h"

namespace {

const uint32_t MINUTOS_EXPIRACAO[] = {15, 30, 60, 360, 720, 1440};
const uint64_t BITS_ANALISE = 0xFu;
// The operator's special mask as a record being written (one per session).
const QString TIPO_PERMISSAO = QStringLiteral("permissaoEspecial");
// The command expiry times of the account.
const QString TIPO_EXPIRACAO = QStringLiteral("tempoExpiracao");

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
    const ExpiracaoEnviada e{minutos(cmbTempoExpGprs, tempoExpGprsGuardado),
                             minutos(cmbTempoExpSatelital, tempoExpSatelitalGuardado),
                             uint8_t(chkTempoExpGerarPopUp->isChecked() ? 1 : 0)};
    // Stored here when the service accepts them.
    const int ticket = gravacao::enviar(conf, this, TIPO_EXPIRACAO, 0, [this, e] {
        emit setConfTempoExp(this, e.gprs, e.satelital, e.gerarPopUp);
    });
    if (ticket >= 0)
        expiracoesEnviadas.insert(uint16_t(ticket), e);
}

QList<QCheckBox*> frmConfig::caixasPermissaoEspecial() const
{
    return {chkAnalisarAlertaItemCondicao, chkAnalisarAlertaItemAcao, chkAnalisarAcaoItemCondicao,
            chkAnalisarAcaoItemAcao};
}

// The boxes show the mask the service holds; while a mask sent is unanswered they show it
// and wait.
void frmConfig::carregarPermissaoEspecial()
{
    const bool pendente = conf->gravacoes()->pendente(TIPO_PERMISSAO, 0);
    const uint64_t mascara =
        pendente ? conf->gravacoes()->enviado(TIPO_PERMISSAO, 0).toULongLong() : conf->permissaoEspecial;
    const QList<QCheckBox*> caixas = caixasPermissaoEspecial();
    for (int bit = 0; bit < caixas.size(); ++bit) {
        QCheckBox* c = caixas.at(bit);
        c->setChecked((mascara & (uint64_t(1) << bit)) != 0);
        if (pendente && !permissaoAguardando)
            dicasPermissao.insert(c, c->toolTip());
        if (pendente) {
            c->setEnabled(false);
            c->setToolTip(esperaGravacao::texto());
        } else if (permissaoAguardando) {
            c->setEnabled(true);
            c->setToolTip(dicasPermissao.value(c));
        }
    }
    permissaoAguardando = pendente;
}

void frmConfig::gravarPermissaoEspecial()
{
    if (!logado || !isAdministrador())
        return;
    // The boxes wait for the mask in flight: nothing more goes until it is answered.
    if (conf->gravacoes()->pendente(TIPO_PERMISSAO, 0))
        return;
    const QList<QCheckBox*> caixas = caixasPermissaoEspecial();
    uint64_t mascara = conf->permissaoEspecial & ~BITS_ANALISE;
    for (int bit = 0; bit < caixas.size(); ++bit)
        if (caixas.at(bit)->isChecked())
            mascara |= uint64_t(1) << bit;
    // The cache takes the mask when the service accepts it.
    const int ticket = gravacao::enviar(
        conf, this, TIPO_PERMISSAO, 0, [this, mascara] { emit setPermissaoEspecial(this, mascara); },
        QVariant(qulonglong(mascara)));
    if (ticket >= 0)
        permissoesEnviadas.insert(uint16_t(ticket), mascara);
}

void frmConfig::gravacaoServicoTerminada(const QString& tipo, uint32_t, int resultado, uint16_t ticket)
{
    if (tipo == TIPO_EXPIRACAO) {
        const auto it = expiracoesEnviadas.constFind(ticket);
        if (it == expiracoesEnviadas.constEnd())
            return;
        const ExpiracaoEnviada e = it.value();
        expiracoesEnviadas.erase(it);
        if (resultado == gravacoesPendentes::Aceita) {
            tempoExpGprsGuardado = e.gprs;
            tempoExpSatelitalGuardado = e.satelital;
            conf->setGerarPopUp(e.gerarPopUp != 0);
        }
        return;
    }
    if (tipo != TIPO_PERMISSAO)
        return;
    const auto enviada = permissoesEnviadas.constFind(ticket);
    if (enviada == permissoesEnviadas.constEnd())
        return;
    if (resultado == gravacoesPendentes::Aceita)
        conf->setPermissaoEspecial(enviada.value());
    permissoesEnviadas.erase(enviada);
    // Boxes that waited show the mask as the service holds it now.
    if (permissaoAguardando)
        carregarPermissaoEspecial();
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
