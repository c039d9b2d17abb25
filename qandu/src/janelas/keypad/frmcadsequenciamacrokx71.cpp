#include "keypad/frmcadsequenciamacrokx71.h"

#include <QMessageBox>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "keypad/frmuploadsequenciamacrokx71.h"
#include "widgets/esperagravacao.h"
#include "widgets/frmselecionarveiculos.h"
#include "widgets/geometriajanela.h"
#include "widgets/perguntasimnao.h"
#include "widgets/selecaovisivel.h"

namespace {

constexpr int BIT_VISUALIZAR = 26;
constexpr int BIT_ADICIONAR = 27;
constexpr int BIT_EXCLUIR = 28;
// Kinds of the writes: the sequence (its delete), heard by every window listing sequences,
// and its embark.
const QString TIPO_SEQUENCIA = QStringLiteral("sequenciaKx71");
const QString TIPO_EMBARQUE = QStringLiteral("embarqueSequenciaKx71");

uint32_t idDe(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

} // namespace

frmCadSequenciaMacroKx71::frmCadSequenciaMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), detalhe(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    selecionar = new frmSelecionarVeiculos(this, conf, tr("sequência de macro"), 1, 0);
    connect(selecionar, &frmSelecionarVeiculos::embarcar, this, &frmCadSequenciaMacroKx71::embarcar);
    connect(selecionar, &frmSelecionarVeiculos::desembarcar, this, &frmCadSequenciaMacroKx71::desembarcar);
    connect(selecionar, &QDialog::finished, this, [this] { sqmoidEmbarque = 0; });
    connect(this, &QDialog::finished, this, &frmCadSequenciaMacroKx71::janela_finished);
    if (!conf)
        return;
    // A delete the service accepted takes the sequence out of the cache, the list and the
    // picker opened for it.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo == TIPO_SEQUENCIA)
            sequenciaExcluida(id);
    });
    // A refused or lost embark ends the picker's wait, as its success does.
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t, int resultado, uint16_t ticket) {
                if (tipo == TIPO_EMBARQUE && resultado != gravacoesPendentes::Aceita && meuPedido(ticket))
                    selecionar->habilitarBotoes(true);
            });
}

frmCadSequenciaMacroKx71::~frmCadSequenciaMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

bool frmCadSequenciaMacroKx71::meuPedido(uint16_t ticket) const
{
    return conf && conf->getComando(ticket).solicitante == this;
}

void frmCadSequenciaMacroKx71::show()
{
    const uint64_t mascara = conf ? conf->permissaoVisualizacao : 0;
    if (!permissoes::permitir(mascara, BIT_VISUALIZAR))
        return;
    btnSelecionarVeiculos->setVisible(!conf->isLoginAdministrador());
    btnAdicionar->setEnabled(permissoes::tem(mascara, BIT_ADICIONAR));
    btnExcluir->setEnabled(permissoes::tem(mascara, BIT_EXCLUIR));
    // The window shows when the list arrives.
    limpar();
}

void frmCadSequenciaMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstwSequenciaMacroKx71->clear();
    lstwVeiculos->clear();
    tedtDescricao->clear();
    carregarVeiculos();
    emit getSequenciaMacroKx71(this);
}

void frmCadSequenciaMacroKx71::carregarVeiculos()
{
    veiculos.clear();
    if (!conf)
        return;
    veiculos = conf->getVeiculosKx71();
    veiculos << conf->getVeiculosVorMDT();
}

void frmCadSequenciaMacroKx71::selecionarVeiculos(const QList<uint32_t>& lstVeioid)
{
    if (lstVeioid.isEmpty())
        return;
    for (const dadosVeiculo& v : qAsConst(veiculos))
        if (lstVeioid.contains(v.getVeioid())) {
            auto* item = new QListWidgetItem(v.getPlaca(), lstwVeiculos);
            item->setData(Qt::UserRole, QVariant::fromValue(uint(v.getVeioid())));
        }
}

// ---------------------------------------------------------------- answers

void frmCadSequenciaMacroKx71::uploadSequenciaMacroKx71Ok(uint16_t nrTicket)
{
    if (!meuPedido(nrTicket))
        return;
    limpar();
    // After the answer's receive pass, so the connection keeps reading while it is open.
    const QString texto = tr("Sequência de macro enviada com sucesso!");
    filaCaixas::depois(this, [this, texto] { QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok); });
}

void frmCadSequenciaMacroKx71::getSequenciaMacroKx71Ok(uint16_t nrTicket)
{
    if (!meuPedido(nrTicket))
        return;
    // The list answered replaces the rows: two openings answered give each sequence once.
    // The sequence shown stays current while it is still listed.
    const uint32_t atual = idDe(lstwSequenciaMacroKx71->currentItem());
    int linhaAtual = -1;
    {
        const QSignalBlocker bloqueio(lstwSequenciaMacroKx71);
        lstwSequenciaMacroKx71->clear();
        for (const dadosSequenciaMacroKx71& s : conf->getSequenciaMacroKx71()) {
            auto* item = new QListWidgetItem(s.getSqmnome(), lstwSequenciaMacroKx71);
            item->setData(Qt::UserRole, QVariant::fromValue(uint(s.getSqmoid())));
            if (atual != 0 && s.getSqmoid() == atual)
                linhaAtual = lstwSequenciaMacroKx71->count() - 1;
        }
    }
    if (linhaAtual >= 0) {
        const QSignalBlocker bloqueio(lstwSequenciaMacroKx71);
        lstwSequenciaMacroKx71->setCurrentRow(linhaAtual);
    } else {
        detalhe.esquecer();
        lstwVeiculos->clear();
        tedtDescricao->clear();
        if (lstwSequenciaMacroKx71->count() > 0)
            lstwSequenciaMacroKx71->setCurrentRow(0);
    }
    // The filter in the box holds for the rows just listed.
    if (!edtFiltro->text().isEmpty())
        on_edtFiltro_textChanged(edtFiltro->text());
    QDialog::show();
    ajustarAoConteudo(this);
}

void frmCadSequenciaMacroKx71::getDetalheSequenciaMacroKx71Ok(uint16_t nrTicket, uint32_t sqmoid,
                                                              QString sqmdescricao, QList<uint32_t> lstVeioids)
{
    // Only the answer to the last request, while its sequence is still the current one.
    QListWidgetItem* atual = lstwSequenciaMacroKx71->currentItem();
    if (!atual || !detalhe.resposta(nrTicket, idDe(atual)))
        return;
    // That answer naming another sequence empties the window and asks for the list again.
    if (idDe(atual) != sqmoid) {
        limpar();
        return;
    }
    if (sqmdescricao == QLatin1String("(Sem Descrição)"))
        sqmdescricao = tr("(Sem Descrição)");
    tedtDescricao->setText(sqmdescricao);
    lstwVeiculos->clear();
    selecionarVeiculos(lstVeioids);
}

void frmCadSequenciaMacroKx71::embarcarSequenciaMacroKx71Ok(uint16_t nrTicket)
{
    if (!meuPedido(nrTicket))
        return;
    informarEHabilitar(tr("Sequência de macro embarcada com sucesso!"));
}

void frmCadSequenciaMacroKx71::desembarcarSequenciaMacroKx71Ok(uint16_t nrTicket)
{
    if (!meuPedido(nrTicket))
        return;
    informarEHabilitar(tr("Sequência de macro desembarcada com sucesso!"));
}

// The box after the answer's receive pass; the buttons come back once it is closed.
void frmCadSequenciaMacroKx71::informarEHabilitar(const QString& texto)
{
    const QString titulo = tr("Mensagem");
    filaCaixas::depois(this, [this, titulo, texto] {
        QMessageBox::information(nullptr, titulo, texto, QMessageBox::Ok);
        selecionar->habilitarBotoes(true);
    });
}

// ---------------------------------------------------------------- operator

void frmCadSequenciaMacroKx71::uploadSequenciaMacroKx712(QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo)
{
    emit uploadSequenciaMacroKx71(this, lstVeioid, byteArrayArquivo);
}

void frmCadSequenciaMacroKx71::on_btnAdicionar_clicked()
{
    frmUploadSequenciaMacroKx71 upload(this, conf);
    connect(&upload, &frmUploadSequenciaMacroKx71::uploadSequenciaMacroKx71, this,
            &frmCadSequenciaMacroKx71::uploadSequenciaMacroKx712);
    if (upload.exec() == QDialog::Accepted)
        upload.close();
}

QListWidgetItem* frmCadSequenciaMacroKx71::sequenciaAtual() const
{
    QListWidgetItem* atual = lstwSequenciaMacroKx71->currentItem();
    return atual && !atual->isHidden() ? atual : nullptr;
}

void frmCadSequenciaMacroKx71::on_btnExcluir_clicked()
{
    const QListWidgetItem* atual = sequenciaAtual();
    if (!atual) {
        QMessageBox::critical(this, tr("Erro"), tr("Selecione uma sequência de macro."), QMessageBox::Ok);
        return;
    }
    // Taken before the question: answers that empty or reload the list may arrive while it is open.
    const uint32_t sqmoid = idDe(atual);
    const QString nome = atual->text();
    const QString texto = tr("Tem certeza que deseja excluir a Sequência de macro \"%1\"?").arg(nome);
    if (!perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não")))
        return;
    // The row goes once the service accepts the delete; a refused one removes nothing.
    gravacao::excluir(conf, this, TIPO_SEQUENCIA, sqmoid, [&] { emit excluirSequenciaMacroKx71(this, sqmoid); });
}

void frmCadSequenciaMacroKx71::sequenciaExcluida(uint32_t sqmoid)
{
    conf->remSequenciaMacroKx71(sqmoid);
    for (int i = 0; i < lstwSequenciaMacroKx71->count(); ++i) {
        if (idDe(lstwSequenciaMacroKx71->item(i)) == sqmoid) {
            delete lstwSequenciaMacroKx71->takeItem(i);
            break;
        }
    }
    // The picker opened for it no longer embarks it.
    if (sqmoidEmbarque == sqmoid)
        sqmoidEmbarque = 0;
}

void frmCadSequenciaMacroKx71::on_btnSelecionarVeiculos_clicked()
{
    const QListWidgetItem* atual = sequenciaAtual();
    if (!atual) {
        QMessageBox::information(nullptr, tr("Alerta"), tr("Deve ser selecionado um sequenciamento!"),
                                 QMessageBox::Ok);
        return;
    }
    // The picker's question names this sequence, and its embark sends this one, whatever
    // the list shows by then.
    sqmoidEmbarque = idDe(atual);
    const QString nome = atual->text();
    selecionar->setRegistro([this, nome](uint32_t* i, QString* n) {
        // Deleted while the picker was open: nothing to embark.
        if (sqmoidEmbarque == 0) {
            QMessageBox::information(nullptr, tr("Alerta"), tr("Deve ser selecionado um sequenciamento!"),
                                     QMessageBox::Ok);
            return false;
        }
        *i = sqmoidEmbarque;
        *n = nome;
        return true;
    });
    selecionar->show();
}

void frmCadSequenciaMacroKx71::on_lstwSequenciaMacroKx71_currentItemChanged(QListWidgetItem* current,
                                                                           QListWidgetItem*)
{
    if (!current) {
        detalhe.esquecer();
        return;
    }
    lstwVeiculos->clear();
    const uint32_t id = idDe(current);
    detalhe.pedir(id, [this, id] { emit getDetalheSequenciaMacroKx71(this, id); });
}

void frmCadSequenciaMacroKx71::embarcar()
{
    // The sequence the picker was opened for and its question named.
    if (sqmoidEmbarque == 0) {
        QMessageBox::information(nullptr, tr("Alerta"), tr("Deve ser selecionado um sequenciamento!"),
                                 QMessageBox::Ok);
        selecionar->habilitarBotoes(true);
        return;
    }
    const uint32_t sqmoid = sqmoidEmbarque;
    const QList<uint32_t> veiculosEscolhidos = selecionar->getVeiculosSelecionados();
    gravacao::enviar(conf, this, TIPO_EMBARQUE, sqmoid,
                     [&] { emit embarcarSequenciaMacroKx71(this, sqmoid, veiculosEscolhidos); });
}

void frmCadSequenciaMacroKx71::desembarcar()
{
    emit desembarcarSequenciaMacroKx71(this, selecionar->getVeiculosSelecionados());
}

// Hidden rows leave the selection. The details follow the current row: when the filter
// hides it, the first row shown becomes current, or, with none shown, the details empty.
void frmCadSequenciaMacroKx71::on_edtFiltro_textChanged(const QString& texto)
{
    if (!selecaovisivel::filtrarComAtual(lstwSequenciaMacroKx71, texto)) {
        lstwVeiculos->clear();
        tedtDescricao->clear();
    }
}

void frmCadSequenciaMacroKx71::janela_finished(int)
{
    edtFiltro->clear();
}
