#include "geo/listacadastro.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "widgets/geometriajanela.h"
#include "widgets/selecaovisivel.h"

namespace listacadastro {

Widgets montar(QDialog* dono, const QString& titulo, const QList<QPushButton*>& botoes)
{
    Widgets w;
    auto* vertical = new QVBoxLayout(dono);
    auto* colunas = new QHBoxLayout;
    vertical->addLayout(colunas);
    auto* esquerda = new QVBoxLayout;
    w.titulo = new QLabel(titulo, dono);
    w.filtro = new QLineEdit(dono);
    w.filtro->setObjectName(QStringLiteral("edtFiltro"));
    w.lista = new QListWidget(dono);
    w.lista->setObjectName(QStringLiteral("lista"));
    esquerda->addWidget(w.titulo);
    esquerda->addWidget(new QLabel(QDialog::tr("Filtro:"), dono));
    esquerda->addWidget(w.filtro);
    esquerda->addWidget(w.lista);
    selecaovisivel::manterFiltro(w.lista, w.filtro);
    auto* direita = new QVBoxLayout;
    for (QPushButton* b : botoes)
        direita->addWidget(b);
    direita->addStretch();
    colunas->addLayout(esquerda);
    colunas->addLayout(direita);
    return w;
}

QPushButton* botao(QWidget* dono, const char* nome, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(texto, dono);
    b->setObjectName(QLatin1String(nome));
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/%1.png").arg(QLatin1String(icone))));
    return b;
}

namespace {

// The record's name, apart from the row text that also shows the login.
constexpr int PAPEL_NOME = Qt::UserRole + 2;

} // namespace

QListWidgetItem* novaLinha(QListWidget* lista, const QString& texto, const QVariant& id, const QString& nome)
{
    auto* item = new QListWidgetItem(texto, lista);
    item->setData(Qt::UserRole, id);
    item->setData(PAPEL_NOME, nome);
    return item;
}

void filtrar(QListWidget* lista, const QString& texto)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        item->setHidden(!item->text().contains(texto, Qt::CaseInsensitive));
    }
    selecaovisivel::soltarOcultas(lista);
}

void selecionarTodos(QListWidget* lista)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        if (!item->isHidden())
            item->setSelected(true);
    }
}

Escolha escolhidas(const QListWidget* lista)
{
    Escolha e;
    // Hidden rows are left out, whatever selected them.
    for (const QListWidgetItem* item : lista->selectedItems()) {
        if (item->isHidden())
            continue;
        e.ids << item->data(Qt::UserRole).toUInt();
        const QVariant nome = item->data(PAPEL_NOME);
        e.nomes << (nome.isValid() ? nome.toString() : item->text());
    }
    return e;
}

QList<uint32_t> idsSelecionados(const QListWidget* lista)
{
    return escolhidas(lista).ids;
}

void removerLinha(QListWidget* lista, uint32_t id)
{
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->data(Qt::UserRole).toUInt() == id) {
            delete lista->takeItem(i);
            // The row that becomes current may be one the filter hides.
            selecaovisivel::soltarOcultas(lista);
            return;
        }
    }
}

void abrir(QDialog* janela, cliConf* conf, int bit, permissoes::Recusa recusa, const std::function<void()>& pedir)
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, bit, recusa))
        return;
    pedir();
    janela->setEnabled(false);
    janela->show();
    ajustarAoConteudo(janela);
}

bool pedidoDe(cliConf* conf, uint16_t ticket, const QObject* dono)
{
    return conf->getComando(ticket).solicitante == dono;
}

} // namespace listacadastro
