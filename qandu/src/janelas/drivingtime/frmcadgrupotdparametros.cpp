#include "drivingtime/frmcadgrupotdparametros.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "core/filacaixas.h"
#include "drivingtime/frmcadtdparametros.h"
#include "drivingtime/gravacoeslista.h"
#include "ui_frmCadGrupoTDParametros.h"
#include "widgets/telacarregando.h"

namespace {

// Saves and deletes of a driving-time rule in flight.
const QString TIPO_REGRA_TD = QStringLiteral("regraTempoDirecao");

// The rule's id as a record id: a new rule's -1 is none.
uint32_t idDaRegra(const stTempoDirecaoRegra& r)
{
    return r.id > 0 ? uint32_t(r.id) : 0;
}

// Question box with "&Sim" (default) and "&Não"; true on "&Sim".
bool perguntar(QWidget* pai, const QString& titulo, const QString& texto)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = caixa.addButton(QObject::tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(QObject::tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == sim;
}
}

frmCadGrupoTDParametros::frmCadGrupoTDParametros(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadGrupoTDParametros), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->lndRegraAtiva->setEnabled(false);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    telaCarregando = new TelaCarregando(true);
    connect(conf, &cliConf::closeLoadScreen, this, &frmCadGrupoTDParametros::closeLoadScreen);
    gravacoes = new gravacoesLista(conf, this, TIPO_REGRA_TD);
    connect(gravacoes, &gravacoesLista::mudou, this, &frmCadGrupoTDParametros::atualizarBotoes);
    connect(gravacoes, &gravacoesLista::aceita, this, [this](uint32_t, uint16_t ticket) { edicoes.remove(ticket); });
    connect(gravacoes, &gravacoesLista::naoGravada, this, &frmCadGrupoTDParametros::naoGravada);
}

void frmCadGrupoTDParametros::gravar(int acao, const stTempoDirecaoRegra& regra)
{
    stTempoDirecaoRegra enviada = regra;
    const int ticket = gravacoes->gravar(idDaRegra(regra), [this, acao, &enviada] {
        if (acao == 1)
            emit inserirRegraTempoDirecao(this, acao, &enviada);
        else
            emit updateRegraTempoDirecao(this, acao, &enviada);
    });
    if (ticket >= 0)
        edicoes.insert(uint16_t(ticket), qMakePair(acao, regra));
}

void frmCadGrupoTDParametros::naoGravada(uint32_t, uint16_t ticket, int resultado)
{
    if (!edicoes.contains(ticket))
        return;
    const QPair<int, stTempoDirecaoRegra> e = edicoes.take(ticket);
    // What the service holds is not known after a lost save: the list is asked again.
    if (resultado == gravacoesPendentes::Perdida)
        gravacoes->recarregar([this] { emit getRegrasTempoDirecao(this); });
    // After the receive pass (and the refusal's box), the editor again with what was typed.
    filaCaixas::janelaDepois(this, [this, e] {
        stTempoDirecaoRegra regra = e.second;
        if (editar(&regra))
            gravar(e.first, regra);
    });
}

frmCadGrupoTDParametros::~frmCadGrupoTDParametros()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
    telaCarregando->close();
    delete telaCarregando;
}

void frmCadGrupoTDParametros::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    emit killChild(0);
    telaCarregando->close();
    regras.clear();
    carregarTabela();
    hide();
}

void frmCadGrupoTDParametros::show()
{
    if (conf->isLoginGerenciadora()) {
        QMessageBox::critical(this, tr("Acesso Negado"), tr("Opção válida somente para usuários do tipo 'Cliente'."));
        return;
    }
    mostrarCarregando();
    emit getRegrasTempoDirecao(this);
    QDialog::show();
}

void frmCadGrupoTDParametros::mostrarCarregando()
{
    telaCarregando->show();
    ui->btnEditar->setEnabled(false);
    ui->btnExcluir->setEnabled(false);
}

void frmCadGrupoTDParametros::getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* recebidas)
{
    SDEBUG(1, " > getRegrasTempoDirecaoOk(%u)\n", unsigned(ticket));
    regras.clear();
    if (recebidas != nullptr)
        regras = *recebidas;
    carregarTabela();
    telaCarregando->close();
}

void frmCadGrupoTDParametros::carregarTabela()
{
    ui->lndRegraAtiva->clear();
    ui->twRegras->clear();
    ui->twRegras->setRowCount(0);
    ui->twRegras->setColumnCount(1);
    ui->twRegras->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Regras")));
    ui->twRegras->setColumnWidth(0, 400);
    nomesRegras.clear();
    for (int i = 0; i < regras.size(); ++i) {
        const stTempoDirecaoRegra& r = regras.at(i);
        ui->twRegras->insertRow(i);
        ui->twRegras->setItem(i, 0, new QTableWidgetItem(r.nome));
        if (r.ativa != 0) {
            ui->lndRegraAtiva->setText(r.nome);
            ui->twRegras->setCurrentCell(i, 0);
        }
        nomesRegras.append(r.nome);
    }
    atualizarBotoes();
}

void frmCadGrupoTDParametros::atualizarBotoes()
{
    const int r = ui->twRegras->currentRow();
    ui->btnEditar->setText(r == 0 || r == 1 ? tr("Consultar") : tr("Editar"));
    // The rule whose save is unanswered, or not listed again yet, waits.
    const uint32_t id = r >= 0 && r < regras.size() ? idDaRegra(regras.at(r)) : 0;
    gravacoes->ajustar(ui->btnExcluir, r >= 2, id);
    gravacoes->ajustar(ui->btnEditar, r >= 0, id);
    if (r >= 0)
        ui->twRegras->selectRow(r);
}

QString frmCadGrupoTDParametros::nomeRegraAtiva() const
{
    QString nome;
    for (const stTempoDirecaoRegra& r : regras)
        if (r.ativa != 0)
            nome = r.nome;
    return nome;
}

void frmCadGrupoTDParametros::closeLoadScreen(QObject* solicitante)
{
    if (solicitante != this)
        return;
    ui->btnEditar->setEnabled(true);
    ui->btnExcluir->setEnabled(true);
    // A refused change of the active rule leaves the last list's active rule in force.
    ui->lndRegraAtiva->setText(nomeRegraAtiva());
    atualizarBotoes();
    telaCarregando->close();
}

bool frmCadGrupoTDParametros::editar(stTempoDirecaoRegra* regra)
{
    auto* editor = new frmCadTDParametros(this, regra, nomesRegras);
    const QMetaObject::Connection fim = connect(this, &frmCadGrupoTDParametros::killChild, editor, &QDialog::done);
    const bool aceito = editor->exec() == QDialog::Accepted;
    disconnect(fim);
    delete editor;
    return aceito;
}

void frmCadGrupoTDParametros::on_btnAdicionar_clicked()
{
    stTempoDirecaoRegra nova;
    nova.id = -1;
    nova.ativa = 0;
    if (editar(&nova))
        gravar(1, nova);
}

void frmCadGrupoTDParametros::on_btnEditar_clicked()
{
    const int r = ui->twRegras->currentRow();
    if (r < 0 || r >= regras.size())
        return;
    stTempoDirecaoRegra copia = regras.at(r);
    // Its change is not in the list held yet.
    if (gravacoes->aguardando(idDaRegra(copia)))
        return;
    if (editar(&copia))
        gravar(2, copia);
}

void frmCadGrupoTDParametros::on_twRegras_doubleClicked(QModelIndex)
{
    on_btnEditar_clicked();
}

void frmCadGrupoTDParametros::on_btnExcluir_clicked()
{
    const int r = ui->twRegras->currentRow();
    if (r < 0 || r >= regras.size())
        return;
    if (r == 0) {
        QMessageBox::critical(this, tr("Acesso Negado"), tr("A regra 'Padrão' não pode ser removida."));
        return;
    }
    stTempoDirecaoRegra copia = regras.at(r);
    if (gravacoes->aguardando(idDaRegra(copia)))
        return;
    if (copia.ativa != 0) {
        QMessageBox::critical(this, tr("Acesso Negado"), tr("Não é permitido excluir uma regra ativa!"));
        return;
    }
    const QString texto = copia.qtdMotoristas > 0
        ? tr("Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). "
             "Tem certeza que deseja excluir esta jornada?")
        : tr("Deseja realmente excluir a regra: '") + copia.nome + QStringLiteral("'?");
    if (perguntar(this, tr("Remover regra"), texto))
        gravacoes->gravar(
            idDaRegra(copia), [this, &copia] { emit inserirRegraTempoDirecao(this, 3, &copia); }, true);
}

void frmCadGrupoTDParametros::on_twRegras_itemPressed()
{
    const int r = ui->twRegras->currentRow();
    if (r >= 0 && r < regras.size()) {
        stTempoDirecaoRegra copia = regras.at(r);
        if (copia.ativa == 0
            && perguntar(this, tr("Alterar regra"),
                         tr("Deseja alterar Regra Ativa para a regra: '") + copia.nome + QStringLiteral("'?"))) {
            // The rule's row now: a list answer may fill the table anew while the question is open.
            for (int i = 0; i < regras.size(); ++i)
                if (regras.at(i).id == copia.id)
                    ui->twRegras->selectRow(i);
            ui->lndRegraAtiva->setText(copia.nome);
            emit alteraRegraTempoDirecaoAtiva(this, &copia);
        }
    }
    atualizarBotoes();
}

void frmCadGrupoTDParametros::recarregarSeMeu(uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante == this)
        gravacoes->recarregar([this] { emit getRegrasTempoDirecao(this); });
}

void frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK(uint16_t nrTicket)
{
    recarregarSeMeu(nrTicket);
}

void frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK(uint16_t nrTicket)
{
    recarregarSeMeu(nrTicket);
}

void frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK(uint16_t nrTicket)
{
    recarregarSeMeu(nrTicket);
}

void frmCadGrupoTDParametros::on_btnFechar_clicked()
{
    reject();
    telaCarregando->close();
}

void frmCadGrupoTDParametros::closeEvent(QCloseEvent* e)
{
    emit killChild(0);
    e->accept();
}
