#include "admin/frmcadlogindetalhe.h"

#include <QMessageBox>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/valorguardado.h"

frmCadLoginDetalhe::frmCadLoginDetalhe(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    limpar();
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

int frmCadLoginDetalhe::exec(uint32_t logoid, bool editando)
{
    SDEBUG(1, " %s\n", "> exec()");
    this->logoid = logoid;
    this->editando = editando;
    limpar();
    const bool email = conf->isLoginEmail();
    if (editando) {
        ledtLogin->setReadOnly(true);
        ledtSenha->setReadOnly(email);
        const dadosLogin l = conf->getLogin(logoid);
        ledtLogin->setText(l.getLoglogin());
        ledtNome->setText(l.getLognome());
        ledtEmail->setText(l.getLogemail());
        nomeDado = l.getLognome();
        emailDado = l.getLogemail();
        // The stored password is never shown: left empty, it is kept.
        ledtSenha->setPlaceholderText(tr("(senha atual)"));
        permissoes::marcarCaixas(this, permissoes::visualizacao(), l.getLogpermissao_visualizacao());
        permissoes::marcarCaixas(this, permissoes::comandos(), l.getLogpermissao_comando());
        btnSalvar->setEnabled(true);
    } else {
        btnSalvar->setEnabled(!email);
        ledtSenha->setReadOnly(email);
    }
    return QDialog::exec();
}

void frmCadLoginDetalhe::erro(const QString& texto, QWidget* campo)
{
    QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
    campo->setFocus();
}

void frmCadLoginDetalhe::on_btnSalvar_clicked()
{
    SDEBUG(1, " %s\n", "salvar()");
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
    close();
}
