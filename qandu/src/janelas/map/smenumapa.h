#ifndef SMENUMAPA_H
#define SMENUMAPA_H

#include <QMenu>
#include <QPoint>
#include <QString>

class QAction;
class QGraphicsItem;
class sMapa;

// Context menu of a shape on the map: "Ocultar" hides the shape it was opened on.
class sMenuItemMapa : public QMenu
{
    Q_OBJECT

public:
    sMenuItemMapa(const QString& titulo, QGraphicsItem* item, const QString& classe, QWidget* parent);
    ~sMenuItemMapa() override;

private slots:
    void acaoAtivada(QAction* acao);

private:
    QGraphicsItem* item;
    QString classe;
};

class sMenuPontoReferencia : public sMenuItemMapa
{
    Q_OBJECT
public:
    sMenuPontoReferencia(const QString& titulo, QGraphicsItem* item, QWidget* parent)
        : sMenuItemMapa(titulo, item, QStringLiteral("sMenuPontoReferencia"), parent)
    {
    }
};

class sMenuArea : public sMenuItemMapa
{
    Q_OBJECT
public:
    sMenuArea(const QString& titulo, QGraphicsItem* item, QWidget* parent)
        : sMenuItemMapa(titulo, item, QStringLiteral("sMenuArea"), parent)
    {
    }
};

class sMenuAreaYmr : public sMenuItemMapa
{
    Q_OBJECT
public:
    sMenuAreaYmr(const QString& titulo, QGraphicsItem* item, QWidget* parent)
        : sMenuItemMapa(titulo, item, QStringLiteral("sMenuAreaYmr"), parent)
    {
    }
};

// Context menu of the empty map: centre on the clicked pixel, or open the address search.
class sMenuMapa : public QMenu
{
    Q_OBJECT

public:
    sMenuMapa(const QString& titulo, sMapa* mapa, QPoint posicao, QWidget* parent);
    ~sMenuMapa() override;

private slots:
    void acaoAtivada(QAction* acao);

private:
    sMapa* mapa;
    QPoint posicao;
    QString classe = QStringLiteral("sMenuMapa");
};

#endif
