#include "map/smenumapa.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include "core/sdebug.h"
#include "map/frmlocalizarendereco.h"
#include "map/smapa.h"

namespace {

QAction* acaoNumerada(QMenu* menu, const QString& texto, unsigned numero, const QIcon& icone = QIcon())
{
    QAction* a = menu->addAction(icone, texto);
    a->setData(numero);
    return a;
}

} // namespace

sMenuItemMapa::sMenuItemMapa(const QString& titulo, QGraphicsItem* i, const QString& c, QWidget* parent)
    : QMenu(titulo, parent), item(i), classe(c)
{
    acaoNumerada(this, tr("Ocultar"), 0);
    connect(this, &QMenu::triggered, this, &sMenuItemMapa::acaoAtivada);
}

sMenuItemMapa::~sMenuItemMapa() = default;

void sMenuItemMapa::acaoAtivada(QAction* acao)
{
    if (acao->data().toUInt() != 0) {
        SDEBUG(1, " %s\n", "ação desconhecida");
        return;
    }
    item->setVisible(false);
    if (item->scene())
        item->scene()->advance();
}

sMenuMapa::sMenuMapa(const QString& titulo, sMapa* m, QPoint p, QWidget* parent)
    : QMenu(titulo, parent), mapa(m), posicao(p)
{
    acaoNumerada(this, tr("Centralizar"), 0);
    acaoNumerada(this, tr("Pesquisar..."), 1, QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")));
    connect(this, &QMenu::triggered, this, &sMenuMapa::acaoAtivada);
}

sMenuMapa::~sMenuMapa() = default;

void sMenuMapa::acaoAtivada(QAction* acao)
{
    switch (acao->data().toUInt()) {
    case 0:
        mapa->centralizar(posicao.x(), posicao.y());
        break;
    case 1:
        mapa->getLocalizarEndereco()->show();
        break;
    default:
        SDEBUG(1, " %s\n", "ação desconhecida");
        break;
    }
}
