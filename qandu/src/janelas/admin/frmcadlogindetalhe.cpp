#include "admin/frmcadlogindetalhe.h"

#include <QMessageBox>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/esperagravacao.h"
#include "widgets/valorguardado.h"

namespace {

const QString TIPO_LOGIN = QStringLiteral("login");

} // namespace

frmCadLoginDetalhe::frmCadLoginDetalhe(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    limpar();
    espera = new esperaGravacao(conf, this);
    espera->vigiar({ledtLogin, ledtNome, ledtEmail, ledtSenha, tabWidget, btnSalvar});
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadLoginDetalhe::gravacaoTerminada);
}

frmCadLoginDetalhe::~frmCadLoginDetalhe()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLoginDetalhe::limpar()
{
    ledtLogin->clear();
    ledtLogin->setReadOnly(false);
    ledtNome->clear();
    ledtEmail->clear();
    nomeDado.clear();
    emailDado.clear();
    ledtSenha->clear();
    ledtSenha->setPlaceholderText(QString());
    tabWidget->setCurrentWidget(tabVisualizacao);
    marcarVisualizacao(false);
    marcarComandos(false);
}

void frmCadLoginDetalhe::marcarVisualizacao(bool marcar)
{
    permissoes::marcarTodas(this, permissoes::visualizacao(), marcar);
}

void frmCadLoginDetalhe::marcarComandos(bool marcar)
{
    permissoes::marcarTodas(this, permissoes::comandos(), marcar);
}

void frmCadLoginDetalhe::on_btnSelecionarVisualizar_clicked() { marcarVisualizacao(true); }
void frmCadLoginDetalhe::on_btnDesselecionarVisualizar_clicked() { marcarVisualizacao(false); }
void frmCadLoginDetalhe::on_btnSelecionarComandos_clicked() { marcarComandos(true); }
void frmCadLoginDetalhe::on_btnDesselecionarComandos_clicked() { marcarComandos(false); }

void frmCadLoginDetalhe::on_chkVisJanCadSequenciaMacroKx71_toggled(bool checked)
{
    if (!checked) {
        chkVisJanCadAddSequenciaMacroKx71->setChecked(false);
        chkVisJanCadRemSequenciaMacroKx71->setChecked(false);
    }
    chkVisJanCadAddSequenciaMacroKx71->setEnabled(checked);
    chkVisJanCadRemSequenciaMacroKx71->setEnabled(checked);
}

void frmCadLoginDetalhe::preencher(const QString& nome, const QString& email, uint64_t visualizacao,
                                   uint64_t comandos)
{
    ledtNome->setText(nome);
    ledtEmail->setText(email);
    nomeDado = nome;
    emailDado = email;
    permissoes::marcarCaixas(this, permissoes::visualizacao(), visualizacao);
    permissoes::marcarCaixas(this, permissoes::comandos(), comandos);
}

void frmCadLoginDetalhe::preencherDoCache()
{
    const dadosLogin l = conf->getLogin(logoid);
    ledtLogin->setText(l.getLoglogin());
    preencher(l.getLognome(), l.getLogemail(), l.getLogpermissao_visualizacao(), l.getLogpermissao_comando());
}

int frmCadLoginDetalhe::exec(uint32_t logoid, bool editando)
{
    SDEBUG(1, " %s\n", "> exec()");
    this->logoid = logoid;
    this->editando = editando;
    ++abertura;
    ticketSalvo = -1;
    aguardandoOutra = false;
    espera->limpar();
    limpar();
    const bool email = conf->isLoginEmail();
    if (editando) {
        ledtLogin->setReadOnly(true);
        ledtSenha->setReadOnly(email);
        preencherDoCache();
        // A save of this login still unanswered: the form shows what it sent and waits.
        const QVariantList enviado = conf->gravacoes()->enviado(TIPO_LOGIN, logoid).toList();
        if (enviado.size() >= 4) {
            preencher(enviado.at(0).toString(), enviado.at(1).toString(), enviado.at(2).toULongLong(),
                      enviado.at(3).toULongLong());
            aguardandoOutra = true;
        }
        // The stored password is never shown: left empty, it is kept.
        ledtSenha->setPlaceholderText(tr("(senha atual)"));
        btnSalvar->setEnabled(true);
        espera->setRegistro(TIPO_LOGIN, logoid);
    } else {
        btnSalvar->setEnabled(!email);
        ledtSenha->setReadOnly(email);
    }
    return QDialog::exec();
}

void frmCadLoginDetalhe::gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket)
{
    if (tipo != TIPO_LOGIN)
        return;
    if (ticketSalvo >= 0 && ticket == uint16_t(ticketSalvo)) {
        ticketSalvo = -1;
        // Done only when the service took it.
        if (resultado == gravacoesPendentes::Aceita) {
            if (isVisible())
                close();
            return;
        }
        // Refused or unanswered: the edit stays to correct and save again; an editor closed
        // meanwhile comes back with it.
        if (!isVisible()) {
            const quint64 esta = abertura;
            filaCaixas::janelaDepois(this, [this, esta] {
                if (abertura == esta && !isVisible())
                    QDialog::exec();
            });
        }
        return;
    }
    if (aguardandoOutra && editando && id == logoid && !conf->gravacoes()->pendente(TIPO_LOGIN, logoid)) {
        aguardandoOutra = false;
        preencherDoCache();
    }
}

void frmCadLoginDetalhe::erro(const QString& texto, QWidget* campo)
{
    QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
    campo->setFocus();
}

void frmCadLoginDetalhe::on_btnSalvar_clicked()
{
    SDEBUG(1, " %s\n", "salvar()");
    // One click, one save: the form waits for its answer.
    if (ticketSalvo >= 0 || espera->aguardando())
        return;
    const QString login = ledtLogin->text().simplified();
    const QString nome = nomeGuardado(ledtNome->text(), nomeDado);
    const QString email = nomeGuardado(ledtEmail->text(), emailDado);
    if (login.isEmpty() || login.contains(QLatin1Char(' '))) {
        erro(tr("Login inválido"), ledtLogin);
        return;
    }
    if (nome.isEmpty()) {
        erro(tr("Nome inválido"), ledtNome);
        return;
    }
    const dadosLogin cache = conf->getLogin(logoid);
    QString senha = ledtSenha->text();
    // Editing with the field untouched keeps the stored password.
    if (editando && senha.isEmpty())
        senha = cache.getLogsenha();
    if (senha.simplified().isEmpty()) {
        erro(tr("Senha inválida!"), ledtSenha);
        return;
    }
    const uint64_t visualizacao = permissoes::mascaraDasCaixas(this, permissoes::visualizacao());
    const uint64_t comandos = permissoes::mascaraDasCaixas(this, permissoes::comandos());
    const uint64_t especial = logoid ? cache.getLogpermissao_especial() : 0;
    if (editando)
        emit atualizarLogin(logoid, nome, email, senha, visualizacao, comandos, especial);
    else
        emit inserirLogin(login, nome, email, senha, visualizacao, comandos, especial);
    ticketSalvo = conf->gravacoes()->ticket(TIPO_LOGIN, editando ? logoid : 0);
    // Nobody sent it: nothing to wait for.
    if (ticketSalvo < 0) {
        close();
        return;
    }
    espera->setRegistro(TIPO_LOGIN, editando ? logoid : 0);
}
