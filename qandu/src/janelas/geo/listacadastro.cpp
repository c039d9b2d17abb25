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

namespace {

// Rows of getRotas (a caption row first): id, name, radius, vehicles, points, login.
void regravarRotas(cliConf* conf, uint32_t id, const QStringList* nova)
{
    const QList<QStringList> linhas = conf->getRotas();
    conf->openSqliteTransaction();
    conf->limparRotas();
    for (int i = 1; i < linhas.size(); ++i) {
        QStringList l = linhas.at(i);
        if (l.size() < 6)
            continue;
        if (l.at(0).toUInt() == id) {
            if (!nova)
                continue;
            l = *nova;
        }
        conf->insRota(l.at(0).toUInt(), l.at(1), l.at(2).toUInt(), static_cast<uint16_t>(l.at(3).toUInt()),
                      static_cast<uint16_t>(l.at(4).toUInt()), l.at(5));
    }
    conf->commitSqliteTransaction();
}

} // namespace

void removerRotaDoCache(cliConf* conf, uint32_t id)
{
    regravarRotas(conf, id, nullptr);
}

void atualizarRotaNoCache(cliConf* conf, uint32_t id, const QString& nome, uint32_t raio, int pontos)
{
    // Only a route the cache holds (getRota names a missing one too).
    QStringList nova;
    const QList<QStringList> linhas = conf->getRotas();
    for (int i = 1; i < linhas.size() && nova.isEmpty(); ++i)
        if (linhas.at(i).size() >= 6 && linhas.at(i).at(0).toUInt() == id)
            nova = linhas.at(i);
    if (nova.isEmpty())
        return;
    nova[1] = nome;
    nova[2] = QString::number(raio);
    nova[4] = QString::number(pontos);
    regravarRotas(conf, id, &nova);
}

// Rows of getAreas (a caption row first): id, name, points, login, change time, rule, class.
void removerAreaDoCache(cliConf* conf, uint32_t id)
{
    const QList<QStringList> linhas = conf->getAreas();
    conf->openSqliteTransaction();
    conf->limparAreas();
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        if (l.size() < 7 || l.at(0).toUInt() == id)
            continue;
        conf->insArea(l.at(0).toInt(), l.at(1), static_cast<uint16_t>(l.at(2).toUInt()), l.at(3), l.at(4),
                      static_cast<uint8_t>(l.at(5).toUInt()), l.at(6).toUInt());
    }
    conf->commitSqliteTransaction();
}

} // namespace listacadastro
