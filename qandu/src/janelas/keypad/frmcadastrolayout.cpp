#include "keypad/frmcadastrolayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "widgets/perguntasimnao.h"

frmCadastroLayout::frmCadastroLayout(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), detalhe(conf, this)
{
}

frmCadastroLayout::~frmCadastroLayout() = default;

bool frmCadastroLayout::meuPedido(uint16_t ticket)
{
    return conf && conf->getComando(ticket).solicitante == this;
}

bool frmCadastroLayout::permitido(int bit) const
{
    return permissoes::permitir(conf ? conf->permissaoVisualizacao : 0, bit);
}

bool frmCadastroLayout::loginAdministrador() const
{
    return conf && conf->isLoginAdministrador();
}

void frmCadastroLayout::preencherLista(const QList<uint32_t>& oids, const QStringList& textos)
{
    lista->clear();
    for (int i = 0; i < oids.size(); ++i) {
        auto* item = new QListWidgetItem(textos.value(i), lista);
        item->setData(Qt::UserRole, QVariant::fromValue(uint(oids.at(i))));
    }
}

void frmCadastroLayout::adicionarNovo(const QString& texto)
{
    auto* item = new QListWidgetItem(texto, lista);
    item->setData(Qt::UserRole, QVariant::fromValue(uint(0)));
    lista->setCurrentItem(item);
}

uint32_t frmCadastroLayout::idDe(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

uint32_t frmCadastroLayout::idAtual() const
{
    return idDe(lista->currentItem());
}

bool frmCadastroLayout::entradaAtual(Entrada* entrada) const
{
    const QListWidgetItem* atual = lista->currentItem();
    if (!atual)
        return false;
    entrada->id = idDe(atual);
    entrada->nome = atual->text();
    return true;
}

void frmCadastroLayout::removerEntrada(uint32_t id)
{
    int linha = -1;
    if (id == 0 && lista->currentItem() && idDe(lista->currentItem()) == 0)
        linha = lista->currentRow();
    for (int i = lista->count() - 1; linha < 0 && i >= 0; --i)
        if (idDe(lista->item(i)) == id)
            linha = i;
    if (linha >= 0)
        delete lista->takeItem(linha);
}

void frmCadastroLayout::preencherVeiculos(const QList<QPair<QString, QVariant>>& veiculos)
{
    cmbVeiculos->clear();
    cmbVeiculos->addItem(tr("Selecione..."));
    for (const auto& v : veiculos)
        cmbVeiculos->addItem(v.first, v.second);
}

uint32_t frmCadastroLayout::veiculoEscolhido() const
{
    if (cmbVeiculos->currentIndex() < 1)
        return 0;
    return cmbVeiculos->currentData(Qt::UserRole).toUInt();
}

bool frmCadastroLayout::detalheDoAtual(uint16_t ticket)
{
    const bool minha = detalhe.resposta(ticket, idAtual());
    if (minha)
        aplicarEsperaGravacao();
    return minha;
}

void frmCadastroLayout::liberarEditor()
{
    detalhe.esquecer();
    if (editor)
        editor->setEnabled(true);
    aplicarEsperaGravacao();
}

void frmCadastroLayout::vigiarGravacoes(const QString& tipo, QPushButton* salvar)
{
    tipoGravacao = tipo;
    salvarGravacao = salvar;
    if (!conf)
        return;
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, &frmCadastroLayout::aplicarEsperaGravacao);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& t, uint32_t id) {
        if (t == tipoGravacao && id != 0)
            removerEntrada(id);
    });
    // After the register's own handling of the new entry.
    connect(lista, &QListWidget::currentItemChanged, this, &frmCadastroLayout::aplicarEsperaGravacao);
}

bool frmCadastroLayout::salvando() const
{
    return conf && !tipoGravacao.isEmpty() && lista && lista->currentItem()
           && conf->gravacoes()->pendente(tipoGravacao, idAtual());
}

void frmCadastroLayout::aplicarEsperaGravacao()
{
    if (!salvarGravacao)
        return;
    if (salvando()) {
        if (!salvarAguardando)
            dicaSalvar = salvarGravacao->toolTip();
        salvarAguardando = true;
        salvarGravacao->setEnabled(false);
        salvarGravacao->setToolTip(esperaGravacao::texto());
    } else if (salvarAguardando) {
        salvarAguardando = false;
        salvarGravacao->setToolTip(dicaSalvar);
        salvarGravacao->setEnabled(salvarLivre());
    }
}

QPushButton* frmCadastroLayout::novoBotao(const QString& texto, const char* icone)
{
    return new QPushButton(QIcon(QString::fromLatin1(icone)), texto, this);
}

bool frmCadastroLayout::perguntar(const QString& texto, const QString& nao)
{
    return perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), nao);
}

bool frmCadastroLayout::perguntar(const QString& texto)
{
    return perguntar(texto, tr("&Não"));
}

bool frmCadastroLayout::exclusaoConfirmada(Entrada* entrada)
{
    return entradaAtual(entrada)
           && perguntar(tr("Tem certeza que deseja excluir o Layout \"%1\"?").arg(entrada->nome));
}

bool frmCadastroLayout::embarqueConfirmado(const QString& fim, Entrada* entrada, uint32_t* veioid)
{
    if (cmbVeiculos->currentIndex() < 1 || lista->currentRow() < 0) {
        informar(tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return false;
    }
    if (!entradaAtual(entrada))
        return false;
    *veioid = veiculoEscolhido();
    const QString texto = tr("Tem certeza que deseja embarcar o layout") + QStringLiteral(" \"") + entrada->nome
                          + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + cmbVeiculos->currentText()
                          + fim;
    return perguntar(texto);
}

void frmCadastroLayout::informar(const QString& texto)
{
    QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
}

void frmCadastroLayout::nomeInvalido(QLineEdit* nome)
{
    QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"), QMessageBox::Ok);
    nome->setFocus();
}
