// The tab of IP-restriction profiles: the profile list, the allowed addresses of a profile
// and the logins linked to it.
#include "admin/frmconfig.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/esperagravacao.h"

namespace {

// 1 to 255 and 0 to 255, without leading zeros.
const QString PARTE_A = QStringLiteral("([1-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))");
const QString PARTE_B = QStringLiteral("([0-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))");

// A profile as a record being written.
const QString TIPO_PERFIL = QStringLiteral("perfilIp");
// The logins linked to a profile, written whole.
const QString TIPO_LOGINS_PERFIL = QStringLiteral("loginsPerfilIp");

// Captions of the profile buttons, in the order of frmConfig::AcaoPerfil.
const char* const TEXTOS_ACAO[] = {QT_TRANSLATE_NOOP("frmConfig", "Novo"), QT_TRANSLATE_NOOP("frmConfig", "Salvar"),
                                   QT_TRANSLATE_NOOP("frmConfig", "Excluir"), QT_TRANSLATE_NOOP("frmConfig", "Editar"),
                                   QT_TRANSLATE_NOOP("frmConfig", "Cancelar")};

} // namespace

FrameIpRestricao::FrameIpRestricao(QWidget* parent) : QFrame(parent)
{
    layout = new QHBoxLayout(this);
    lblIp = new QLabel(tr("IP:"), this);
    ledtIp = new QLineEdit(this);
    btnAdicionar = new QPushButton(QStringLiteral("+"), this);
    btnAdicionar->setFixedSize(20, 20);
    btnRemover = new QPushButton(QStringLiteral("-"), this);
    btnRemover->setFixedSize(20, 20);
    layout->addWidget(lblIp);
    layout->addWidget(ledtIp);
    layout->addWidget(btnAdicionar);
    layout->addWidget(btnRemover);
    const QRegExp padrao(QStringLiteral("^") + PARTE_A + QStringLiteral("\\.") + PARTE_B + QStringLiteral("\\.")
                             + PARTE_B + QStringLiteral("\\.") + PARTE_A + QStringLiteral("$"),
                         Qt::CaseSensitive, QRegExp::RegExp);
    validadorIp = new QRegExpValidator(padrao, this);
    ledtIp->setValidator(validadorIp);
    connect(btnRemover, &QPushButton::clicked, this, &FrameIpRestricao::btnRemClicked);
}

FrameIpRestricao::~FrameIpRestricao() = default;

bool FrameIpRestricao::ipValido() const
{
    QString texto = ledtIp->text();
    int pos = 0;
    return validadorIp->validate(texto, pos) == QValidator::Acceptable;
}

void FrameIpRestricao::btnRemClicked()
{
    emit removerIpRestricao(this);
}

QDTable::QDTable(QWidget* parent) : QTableWidget(parent) {}

void QDTable::selectAll()
{
    selecionarTudo = !selecionarTudo;
    if (selecionarTudo)
        QTableWidget::selectAll();
    else
        clearSelection();
}

void frmConfig::criarPainelIp()
{
    paiIps = new QFrame();
    paiIps->hide();
    layoutIps = new QVBoxLayout(scrollAreaIP);
    tblLogins = new QDTable(this);
    tblLogins->setColumnCount(4);
    limparTabelaLogins();
    tblLogins->setColumnWidth(0, 10);
    tblLogins->setColumnWidth(1, 120);
    tblLogins->setColumnWidth(2, 260);
    tblLogins->setColumnWidth(3, 10);
    tblLogins->setColumnHidden(0, true);
    tblLogins->setColumnHidden(3, true);
    tblLogins->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblLogins->setSelectionMode(QAbstractItemView::MultiSelection);
    tblLogins->setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalLayoutLogins->addWidget(tblLogins);
    // Until the chosen profile's own answers land, its edit waits for the addresses and
    // the link of logins for both.
    detalheIps.bloquear({pushButtonB, frameVincular});
    detalheLogins.bloquear({tblLogins, btnVincular});
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmConfig::perfilTerminado);
    // A login the service deleted leaves the profile's logins.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != QLatin1String("login"))
            return;
        for (int r = tblLogins->rowCount() - 1; r >= 0; --r)
            if (tblLogins->item(r, 0) && tblLogins->item(r, 0)->text().toUInt() == id)
                tblLogins->removeRow(r);
    });
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo == TIPO_PERFIL)
            perfilExcluido(id);
    });
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t, int, uint16_t) {
                if (tipo == TIPO_LOGINS_PERFIL)
                    ajustarVincular();
            });
}

// While the link of the chosen profile's logins is unanswered, the link waits for it.
void frmConfig::ajustarVincular()
{
    const bool aguardando = conf->gravacoes()->pendente(TIPO_LOGINS_PERFIL, perfilEscolhido());
    if (aguardando && !vincularAguardando)
        dicaVincular = btnVincular->toolTip();
    if (aguardando) {
        btnVincular->setEnabled(false);
        btnVincular->setToolTip(esperaGravacao::texto());
    } else if (vincularAguardando) {
        btnVincular->setToolTip(dicaVincular);
        btnVincular->setEnabled(!detalheLogins.pendente() && !detalheLogins.perdido());
    }
    vincularAguardando = aguardando;
}

void frmConfig::perfilExcluido(uint32_t id)
{
    // The profile on show or in edit goes with it: nothing saves to the deleted id.
    if (id != 0 && perfilEscolhido() == id) {
        cbPerfil->setCurrentIndex(0);
        setModoPerfil(0);
    }
    for (int i = cbPerfil->count() - 1; i > 0; --i)
        if (cbPerfil->itemData(i).toUInt() == id)
            cbPerfil->removeItem(i);
    if (ipsGuardadosDe == id) {
        ipsGuardados.clear();
        ipsGuardadosDe = 0;
    }
}

uint32_t frmConfig::perfilEscolhido() const
{
    return cbPerfil->currentIndex() > 0 ? cbPerfil->currentData().toUInt() : 0;
}

void frmConfig::limparTabelaLogins()
{
    tblLogins->clear();
    tblLogins->setRowCount(0);
    tblLogins->setHorizontalHeaderLabels({QStringLiteral("logoid"), tr("Login"), tr("Nome"), QStringLiteral("peroid")});
}

void frmConfig::definirAcao(QPushButton* botao, AcaoPerfil acao)
{
    (botao == pushButtonA ? acaoA : acaoB) = acao;
    botao->setText(tr(TEXTOS_ACAO[int(acao)]));
}

void frmConfig::setModoPerfil(uint32_t modo)
{
    modoPerfilAnterior = modoPerfil;
    modoPerfil = modo;
    switch (modo) {
    case 0:
        detalheIps.esquecer();
        detalheLogins.esquecer();
        emit getPerfilRestricao(this);
        definirAcao(pushButtonA, AcaoPerfil::Novo);
        pushButtonB->hide();
        limparTabelaLogins();
        cbPerfil->setCurrentIndex(0);
        cbPerfil->setEnabled(true);
        for (QWidget* w : {static_cast<QWidget*>(lblLogin), static_cast<QWidget*>(frameVincular),
                           static_cast<QWidget*>(tblLogins), static_cast<QWidget*>(labelNomePerfil),
                           static_cast<QWidget*>(lineEditNomePerfil), static_cast<QWidget*>(scrollArea),
                           static_cast<QWidget*>(ips_permitidos)})
            w->hide();
        lineEditNomePerfil->clear();
        widgetSpacer->show();
        break;
    case 2:
        lineEditNomePerfil->setText(cbPerfil->currentText());
        Q_FALLTHROUGH();
    case 1:
        definirAcao(pushButtonA, AcaoPerfil::Salvar);
        definirAcao(pushButtonB, AcaoPerfil::Cancelar);
        for (QWidget* w : {static_cast<QWidget*>(labelNomePerfil), static_cast<QWidget*>(ips_permitidos),
                           static_cast<QWidget*>(lineEditNomePerfil), static_cast<QWidget*>(scrollArea),
                           static_cast<QWidget*>(cbPerfil), static_cast<QWidget*>(pushButtonB)})
            w->show();
        cbPerfil->setEnabled(false);
        lblLogin->hide();
        frameVincular->hide();
        tblLogins->hide();
        widgetSpacer->show();
        break;
    case 3:
    case 5:
        lineEditNomePerfil->clear();
        cbPerfil->setEnabled(true);
        labelNomePerfil->hide();
        lineEditNomePerfil->hide();
        scrollArea->hide();
        widgetSpacer->show();
        if (modoPerfilAnterior == 2)
            setModoPerfil(4);
        else if (modoPerfilAnterior == 1)
            setModoPerfil(0);
        break;
    case 4:
        definirAcao(pushButtonA, AcaoPerfil::Excluir);
        definirAcao(pushButtonB, AcaoPerfil::Editar);
        pushButtonB->show();
        ips_permitidos->hide();
        labelNomePerfil->hide();
        lineEditNomePerfil->hide();
        scrollArea->hide();
        lblLogin->show();
        frameVincular->show();
        tblLogins->show();
        widgetSpacer->hide();
        break;
    default:
        break;
    }
}

void frmConfig::getPerfilRestricaoOk(int16_t, QList<QStringList> lstPerfilIp)
{
    // The profile on show stays chosen when the list still holds it.
    const uint32_t escolhido = perfilEscolhido();
    cbPerfil->clear();
    cbPerfil->addItem(tr("Selecione..."));
    for (const QStringList& linha : lstPerfilIp)
        if (linha.size() >= 2)
            cbPerfil->addItem(linha.at(1), linha.at(0));
    for (int i = 1; escolhido != 0 && i < cbPerfil->count(); ++i)
        if (cbPerfil->itemData(i).toUInt() == escolhido)
            cbPerfil->setCurrentIndex(i);
}

void frmConfig::on_cbPerfil_activated(int index)
{
    if (index == 0) {
        setModoPerfil(0);
        return;
    }
    // The form holds only this profile's answers; until they land it shows none.
    const uint32_t id = cbPerfil->itemData(index).toUInt();
    limparIps();
    limparTabelaLogins();
    detalheIps.pedir(id, [this, id] { emit getIpsRestricao(this, id); });
    detalheLogins.pedir(id, [this, id] { emit getLoginsRestricao(this, id); });
    setModoPerfil(4);
    ajustarVincular();
}

void frmConfig::getIpsRestricaoOk(int16_t nrTicket, QList<QStringList> lstIpsRestricao)
{
    if (!detalheIps.resposta(static_cast<uint16_t>(nrTicket), perfilEscolhido()))
        return;
    ipsGuardados.clear();
    for (const QStringList& linha : lstIpsRestricao)
        ipsGuardados << linha.value(1);
    ipsGuardadosDe = perfilEscolhido();
    mostrarIps(ipsGuardados);
}

void frmConfig::mostrarIps(const QStringList& ips)
{
    limparIps();
    for (const QString& ip : ips)
        adicionarIpRestricao()->ledtIp->setText(ip);
}

void frmConfig::getLoginsRestricaoOk(int16_t nrTicket, QList<QStringList> lstLoginsRestricao)
{
    if (!detalheLogins.resposta(static_cast<uint16_t>(nrTicket), perfilEscolhido()))
        return;
    limparTabelaLogins();
    tblLogins->setRowCount(lstLoginsRestricao.size());
    for (int r = 0; r < lstLoginsRestricao.size(); ++r) {
        const QStringList& linha = lstLoginsRestricao.at(r);
        for (int c = 0; c < 4; ++c)
            tblLogins->setItem(r, c, new QTableWidgetItem(linha.value(c)));
        if (linha.value(3).toInt() != 0)
            tblLogins->selectionModel()->select(tblLogins->model()->index(r, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    tblLogins->setHorizontalHeaderLabels({QStringLiteral("logoid"), tr("Login"), tr("Nome"), QStringLiteral("peroid")});
    // A link of this profile's logins still unanswered: the table starts from what it sent.
    const QVariant enviado = conf->gravacoes()->enviado(TIPO_LOGINS_PERFIL, perfilEscolhido());
    if (enviado.isValid()) {
        const QVariantList ids = enviado.toList();
        tblLogins->clearSelection();
        for (int r = 0; r < tblLogins->rowCount(); ++r)
            if (tblLogins->item(r, 0) && ids.contains(QVariant(tblLogins->item(r, 0)->text().toUInt())))
                tblLogins->selectionModel()->select(tblLogins->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    ajustarVincular();
}

FrameIpRestricao* frmConfig::adicionarIpRestricao()
{
    auto* linha = new FrameIpRestricao(paiIps);
    layoutIps->addWidget(linha);
    connect(linha->btnAdicionar, &QPushButton::clicked, this, &frmConfig::adicionarIpRestricao);
    connect(linha, &FrameIpRestricao::removerIpRestricao, this, &frmConfig::removerIpRestricao);
    return linha;
}

void frmConfig::removerIpRestricao(QWidget* w)
{
    if (layoutIps->count() < 2)
        return;
    layoutIps->removeWidget(w);
    w->hide();
    // The row's own button is still on the stack.
    w->deleteLater();
}

void frmConfig::limparIps()
{
    for (int i = layoutIps->count() - 1; i >= 0; --i) {
        QLayoutItem* item = layoutIps->takeAt(i);
        delete item->widget();
        delete item;
    }
}

QList<QString> frmConfig::listarIps() const
{
    QList<QString> ips;
    for (int i = 0; i < layoutIps->count(); ++i)
        if (auto* linha = qobject_cast<FrameIpRestricao*>(layoutIps->itemAt(i)->widget()))
            if (!linha->ledtIp->text().isEmpty())
                ips << linha->ledtIp->text();
    return ips;
}

bool frmConfig::validarIps()
{
    const QString obrigatorio = tr("Necessário Preencher Campos Obrigatórios.");
    if (layoutIps->count() == 0) {
        QMessageBox::critical(this, tr("Erro"), obrigatorio, QMessageBox::Ok);
        adicionarIpRestricao();
        return false;
    }
    for (int i = 0; i < layoutIps->count(); ++i) {
        auto* linha = qobject_cast<FrameIpRestricao*>(layoutIps->itemAt(i)->widget());
        if (!linha)
            continue;
        if (linha->ledtIp->text().isEmpty() || !linha->ipValido()) {
            QMessageBox::critical(this, tr("Erro"), linha->ledtIp->text().isEmpty() ? obrigatorio : tr("IP inválido."),
                                  QMessageBox::Ok);
            linha->ledtIp->setFocus();
            return false;
        }
    }
    return true;
}

void frmConfig::novoPerfil()
{
    if (acaoA == AcaoPerfil::Novo) {
        limparIps();
        adicionarIpRestricao();
        setModoPerfil(1);
    } else if (acaoA == AcaoPerfil::Salvar) {
        const QString nome = lineEditNomePerfil->text();
        if (modoPerfil == 1) {
            for (int i = 0; i < cbPerfil->count(); ++i) {
                if (nome.toUpper() == cbPerfil->itemText(i).toUpper()) {
                    QMessageBox::critical(this, tr("Erro"), tr("Já existe um perfil com o mesmo nome."),
                                          QMessageBox::Ok);
                    lineEditNomePerfil->setFocus();
                    return;
                }
            }
        }
        if (nome.trimmed().isEmpty()) {
            QMessageBox::critical(this, tr("Erro"), tr("Necessário Preencher Campos Obrigatórios."), QMessageBox::Ok);
            lineEditNomePerfil->setFocus();
            return;
        }
        if (!validarIps())
            return;
        // The box takes the name when the service accepts it.
        const uint32_t id = cbPerfil->currentData().toUInt();
        const QList<QString> ips = listarIps();
        const int ticket = gravacao::enviar(
            conf, this, TIPO_PERFIL, id, [this, id, nome, ips] { emit insertUpdatePerfilRestracaoIP(this, id, nome, ips); },
            QVariantList{nome, QStringList(ips)});
        if (ticket >= 0)
            perfisEnviados.insert(uint16_t(ticket), PerfilEnviado{id, nome, ips});
        setModoPerfil(3);
    } else if (acaoA == AcaoPerfil::Excluir) {
        // Taken before the question: a profile answer may fill the box anew while it is open.
        const uint32_t perfil = cbPerfil->currentData().toUInt();
        const int r = QMessageBox::question(this, windowTitle(),
                                            tr("Tem certeza que deseja excluir este Perfil? \nTodos os poss\u00ed\u00adveis "
                                               "logins vinculados serão removidos deste Perfil."),
                                            tr("&Não"), tr("&Sim"), QString(), 0);
        if (r != 1)
            return;
        gravacao::excluir(conf, this, TIPO_PERFIL, perfil, [this, perfil] { emit removePerfilRestricao(this, perfil); });
        setModoPerfil(0);
    }
}

void frmConfig::editarPerfil()
{
    if (acaoB == AcaoPerfil::Editar) {
        setModoPerfil(2);
        // A save of the profile still unanswered: the edit starts from what it sent.
        const QVariantList enviado = conf->gravacoes()->enviado(TIPO_PERFIL, perfilEscolhido()).toList();
        if (enviado.size() >= 2) {
            lineEditNomePerfil->setText(enviado.at(0).toString());
            mostrarIps(enviado.at(1).toStringList());
        }
    } else if (acaoB == AcaoPerfil::Cancelar) {
        // The stored addresses come back: nothing of the cancelled edit is left for the next.
        if (modoPerfil == 2 && ipsGuardadosDe == perfilEscolhido())
            mostrarIps(ipsGuardados);
        setModoPerfil(5);
    }
}

void frmConfig::perfilTerminado(const QString& tipo, uint32_t id, int resultado, uint16_t ticket)
{
    if (tipo != TIPO_PERFIL)
        return;
    const auto it = perfisEnviados.constFind(ticket);
    if (it == perfisEnviados.constEnd())
        return;
    const PerfilEnviado envio = it.value();
    perfisEnviados.erase(it);
    if (resultado == gravacoesPendentes::Aceita) {
        for (int i = 1; id != 0 && i < cbPerfil->count(); ++i)
            if (cbPerfil->itemData(i).toUInt() == id)
                cbPerfil->setItemText(i, envio.nome);
        if (id != 0 && id == ipsGuardadosDe)
            ipsGuardados = envio.ips;
        return;
    }
    // Refused or unanswered: the box keeps the stored name, and the edit comes back as it was
    // typed when the panel has not moved on, to correct and save again.
    const bool mesmoPerfil = id != 0 && modoPerfil == 4 && perfilEscolhido() == id;
    const bool novo = id == 0 && modoPerfil == 0;
    if (!mesmoPerfil && !novo)
        return;
    setModoPerfil(novo ? 1 : 2);
    lineEditNomePerfil->setText(envio.nome);
    mostrarIps(envio.ips);
}

void frmConfig::on_btnVincular_clicked()
{
    if (!validarIps())
        return;
    // One click, one link: nothing more goes while it is unanswered.
    const uint32_t perfil = cbPerfil->currentData().toUInt();
    if (conf->gravacoes()->pendente(TIPO_LOGINS_PERFIL, perfil))
        return;
    const QList<uint32_t> logins = listarLoginsSelecionados();
    QVariantList enviado;
    for (uint32_t l : logins)
        enviado << QVariant(l);
    gravacao::enviar(
        conf, this, TIPO_LOGINS_PERFIL, perfil, [this, perfil, logins] { emit setLoginsRestricao(this, perfil, logins); },
        enviado);
    ajustarVincular();
}

QList<uint32_t> frmConfig::listarLoginsSelecionados() const
{
    QList<uint32_t> ids;
    for (const QModelIndex& i : tblLogins->selectionModel()->selectedIndexes())
        if (i.column() == 1)
            ids << tblLogins->model()->index(i.row(), 0).data().toString().toUInt();
    return ids;
}
