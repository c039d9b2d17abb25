#include "admin/frmcadlogin.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringBuilder>
#include <QTimer>

#include "admin/frmcadlogindetalhe.h"
#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/esperagravacao.h"

using listapares::Par;

namespace {

const QString TIPO_LOGIN = QStringLiteral("login");

// What a login's save sent, for an editor opened before its answer (never the password).
QVariant enviadoLogin(const QString& nome, const QString& email, uint64_t visualizacao, uint64_t comandos)
{
    return QVariantList{nome, email, qulonglong(visualizacao), qulonglong(comandos)};
}

} // namespace

frmCadLogin::frmCadLogin(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), detalheVeiculos(conf, this), detalheGrupos(conf, this),
      detalheGruposPermitidos(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowTitle(tr("Cadastro de Logins"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_login.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    frmDetalhe = new frmCadLoginDetalhe(this, conf);
    connect(frmDetalhe, &frmCadLoginDetalhe::inserirLogin, this, &frmCadLogin::inserirLoginEmit);
    connect(frmDetalhe, &frmCadLoginDetalhe::atualizarLogin, this, &frmCadLogin::atualizarLoginEmit);
    lstGrpVeicNaoPerm->setHeaderLabel(tr("Grupos de veículos não permitidos:"));
    lstGrpVeicPerm->setHeaderLabel(tr("Grupos de veículos permitidos:"));
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadLogin::registroExcluido);
}

frmCadLogin::~frmCadLogin()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

bool frmCadLogin::meu(uint16_t nrTicket)
{
    return conf->getComando(nrTicket).solicitante == this;
}

bool frmCadLogin::podeDirecionar() const
{
    return permissoes::tem(conf->permissaoVisualizacao, permissoes::VIS_DIRECIONAMENTO_VEICULO);
}

uint32_t frmCadLogin::loginAtual() const
{
    return listapares::idDe(lstwLogins->currentItem());
}

// "Atualizar" sends only lists that belong to the login on show, outside its lock and
// outside a group load, once its vehicles and both group lists have come.
void frmCadLogin::ajustarBtnAtualizar()
{
    const uint32_t atual = loginAtual();
    btnAtualizar->setEnabled(podeDirecionar() && !atualizando && !carregandoGrupos && atual != 0
                             && logoidVeiculos == atual && !detalheGrupos.pendente()
                             && !detalheGruposPermitidos.pendente() && !cargaPerdida());
}

void frmCadLogin::ajustarListasVeiculos()
{
    const bool livres = !carregandoGrupos && !detalheVeiculos.pendente() && !detalheVeiculos.perdido();
    lstwVeicNaoPerm->setEnabled(livres);
    lstwVeicPerm->setEnabled(livres);
}

void frmCadLogin::show()
{
    SDEBUG(1, " %s\n", " > show()");
    const uint64_t vis = conf->permissaoVisualizacao;
    if (!permissoes::tem(vis, permissoes::VIS_CAD_LOGIN) && !permissoes::tem(vis, permissoes::VIS_DIRECIONAMENTO_VEICULO)) {
        permissoes::recusar();
        return;
    }
    emit getLogins(this);
    lstwVeicPerm->clear();
    lstwVeicNaoPerm->clear();
    if (lstwLogins->count() > 0)
        lstwLogins->setCurrentRow(0);
    limpar();
    if (!permissoes::tem(vis, permissoes::VIS_CAD_LOGIN)) {
        btnAdicionar->setEnabled(false);
        btnEditar->setEnabled(false);
        btnExcluir->setEnabled(false);
    }
    btnSelecionar->setEnabled(podeDirecionar());
    btnDesselecionar->setEnabled(podeDirecionar());
    ajustarBtnAtualizar();
    conf->limparVeiculoGerenciadora();
    emit getVeiculosGerenciadora(this);
    QWidget::show();
}

void frmCadLogin::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstwLogins->setEnabled(true);
    btnAdicionar->setEnabled(true);
    btnEditar->setEnabled(true);
    btnExcluir->setEnabled(true);
    ledtTextoVeicPerm->clear();
    ledtTextoVeicNaoPerm->clear();
    lstwVeicNaoPerm->clear();
    lstwVeicPerm->clear();
}

void frmCadLogin::getLoginsOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getLoginsOk()");
    if (!meu(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    carregarLogins();
}

void frmCadLogin::carregarLogins()
{
    SDEBUG(1, " %s\n", "carregarLogins()");
    lstwLogins->clear();
    QList<QStringList> linhas = conf->getLogins();
    if (!linhas.isEmpty())
        linhas.removeFirst();
    const bool todos = permissoes::tem(conf->permissaoVisualizacao, permissoes::VIS_CAD_LOGIN);
    const QString proprio = conf->getLoginOperador();
    for (const QStringList& l : qAsConst(linhas)) {
        if (l.size() < 4)
            continue;
        if (!todos && l.at(1).compare(proprio, Qt::CaseInsensitive) != 0)
            continue;
        auto* item = new QListWidgetItem(l.at(1) + QStringLiteral(": ") + l.at(2) + QStringLiteral(", ") + l.at(3));
        item->setData(Qt::UserRole, l.at(0));
        lstwLogins->addItem(item);
    }
    lstwLogins->setCurrentRow(0);
    ajustarBtnAtualizar();
}

void frmCadLogin::on_lstwLogins_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    // Until this login's own answers arrive, its lists stay empty and nothing of it can be
    // sent; the answers for another login, or older ones for this, change nothing.
    logoidVeiculos = 0;
    logoidGrupos = 0;
    filhosPendentes.clear();
    for (listapares::Pares* pares : {&listaVeicNaoPerm, &listaVeicPerm, &listaGrpVeicNaoPerm, &listaGrpVeicPerm})
        pares->clear();
    lstwVeicNaoPerm->clear();
    lstwVeicPerm->clear();
    lstGrpVeicNaoPerm->clear();
    lstGrpVeicPerm->clear();
    if (!current) {
        detalheVeiculos.esquecer();
        detalheGrupos.esquecer();
        detalheGruposPermitidos.esquecer();
        verificarCarga();
        return;
    }
    const uint32_t logoid = listapares::idDe(current);
    detalheVeiculos.pedir(logoid, [this, logoid] { emit getAssociacaoLoginVeiculo(this, logoid); });
    detalheGrupos.pedir(logoid, [this, logoid] { emit carregarGrupoVeiculosLogin(this, logoid); });
    detalheGruposPermitidos.pedir(logoid,
                                  [this, logoid] { emit carregarGrupoVeiculosSelecionadosLogin(this, logoid); });
    ajustarListasVeiculos();
    ajustarBtnAtualizar();
}

void frmCadLogin::getAssociacaoLoginVeiculoOk(uint16_t nrTicket, uint32_t logoid)
{
    SDEBUG(1, " %s\n", "getAssociacaoLoginVeiculoOk()");
    if (!detalheVeiculos.resposta(nrTicket, loginAtual()))
        return;
    SDEBUG(1, " %s\n", "continuando");
    lstwVeicNaoPerm->setUpdatesEnabled(false);
    lstwVeicPerm->setUpdatesEnabled(false);
    lstwVeicNaoPerm->clear();
    lstwVeicPerm->clear();
    listaVeicNaoPerm.clear();
    const auto encher = [](QListWidget* lista, listapares::Pares& pares, QList<QStringList> linhas) {
        pares.reserve(linhas.size());
        for (const QStringList& l : qAsConst(linhas))
            if (l.size() >= 3)
                pares << Par(l.at(0).toUInt(), l.at(2) % QLatin1String(" - ") % l.at(1));
        // The rows go before the entries are made.
        linhas = QList<QStringList>();
        listapares::adicionarTodos(lista, pares, true);
    };
    encher(lstwVeicNaoPerm, listaVeicNaoPerm, conf->getLoginVeiculosFora(logoid));
    listaVeicPerm.clear();
    encher(lstwVeicPerm, listaVeicPerm, conf->getLoginVeiculosDentro(logoid));
    lstwVeicNaoPerm->setUpdatesEnabled(true);
    lstwVeicPerm->setUpdatesEnabled(true);
    logoidVeiculos = logoid;
    ajustarListasVeiculos();
    ajustarBtnAtualizar();
}

void frmCadLogin::on_btnAdicionar_clicked()
{
    frmDetalhe->exec(0, false);
}

void frmCadLogin::on_btnEditar_clicked()
{
    QListWidgetItem* item = lstwLogins->currentItem();
    if (!item) {
        QMessageBox::information(nullptr, tr("Aviso"), tr("Deve ser selecionado um login!"), QMessageBox::Ok);
        return;
    }
    frmDetalhe->exec(listapares::idDe(item), true);
}

void frmCadLogin::on_btnExcluir_clicked()
{
    const QListWidgetItem* item = lstwLogins->currentItem();
    if (!item)
        return;
    if (item->text().startsWith(QLatin1Char('*'))) {
        limpar();
        return;
    }
    // Taken before the question: a list answer may rebuild the list while it is open.
    const uint32_t logoid = listapares::idDe(item);
    QMessageBox caixa(QMessageBox::Question, windowTitle(),
                      tr("Tem certeza que deseja excluir o login \"%1\"?").arg(item->text()), QMessageBox::NoButton,
                      this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() != sim)
        return;
    gravacao::excluir(conf, this, TIPO_LOGIN, logoid, [this, logoid] { emit excluirLogin(this, logoid); });
    limpar();
}

void frmCadLogin::inserirLoginEmit(const QString& login, const QString& nome, const QString& email,
                                   const QString& senha, uint64_t perm_visualizacao, uint64_t perm_comandos,
                                   uint64_t perm_especial)
{
    gravacao::enviar(
        conf, this, TIPO_LOGIN, 0,
        [&] { emit inserirLogin(this, login, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial); },
        enviadoLogin(nome, email, perm_visualizacao, perm_comandos));
}

void frmCadLogin::atualizarLoginEmit(uint32_t logoid, const QString& nome, const QString& email,
                                     const QString& senha, uint64_t perm_visualizacao, uint64_t perm_comandos,
                                     uint64_t perm_especial)
{
    gravacao::enviar(
        conf, this, TIPO_LOGIN, logoid,
        [&] { emit atualizarLogin(this, logoid, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial); },
        enviadoLogin(nome, email, perm_visualizacao, perm_comandos));
}

void frmCadLogin::on_btnSelecionar_clicked()
{
    listapares::mover(lstwVeicNaoPerm, lstwVeicPerm, listaVeicNaoPerm, listaVeicPerm);
}

void frmCadLogin::on_btnDesselecionar_clicked()
{
    listapares::mover(lstwVeicPerm, lstwVeicNaoPerm, listaVeicPerm, listaVeicNaoPerm);
}

void frmCadLogin::filtrarVeiculos(QLineEdit* texto, QListWidget* lista)
{
    const QString t = texto->text().toUpper();
    if (listapares::textoValido(t))
        listapares::filtrar(lista, t);
}

void frmCadLogin::on_btnFiltrarVeicNaoPerm_clicked() { filtrarVeiculos(ledtTextoVeicNaoPerm, lstwVeicNaoPerm); }
void frmCadLogin::on_btnFiltrarVeicPerm_clicked() { filtrarVeiculos(ledtTextoVeicPerm, lstwVeicPerm); }

void frmCadLogin::on_btnFiltroLimparVeicNaoPerm_clicked()
{
    ledtTextoVeicNaoPerm->clear();
    listapares::reconstruir(lstwVeicNaoPerm, listaVeicNaoPerm);
}

void frmCadLogin::on_btnFiltroLimparVeicPerm_clicked()
{
    ledtTextoVeicPerm->clear();
    listapares::reconstruir(lstwVeicPerm, listaVeicPerm);
}

void frmCadLogin::on_btnAtualizar_clicked()
{
    atualizando = true;
    btnAtualizar->setEnabled(false);
    btnAtualizar->setText(tr("Atualizando"));
    QTimer::singleShot(2000, this, &frmCadLogin::reenable_btnAtualizar);
    const uint32_t atual = loginAtual();
    if (lstwLogins->currentRow() < 0 || atual == 0)
        return;
    SDEBUG(1, " %s\n", "associarVeiculosLogin()");
    // Each list goes only under the login its answer was for.
    if (logoidVeiculos == atual)
        emit associarLoginVeiculos(this, atual, listapares::ids(listaVeicPerm));
    SDEBUG(1, " %s\n", "associarVeiculosGrupoVeiculos()");
    if (logoidGrupos == atual)
        emit associarGruposVeiculosLogin(this, atual, listapares::ids(listaGrpVeicPerm));
}

void frmCadLogin::reenable_btnAtualizar()
{
    atualizando = false;
    btnAtualizar->setText(tr("Atualizar"));
    ajustarBtnAtualizar();
}

void frmCadLogin::on_btnFechar_clicked()
{
    lstGrpVeicNaoPerm->clear();
    lstGrpVeicPerm->clear();
    close();
}
