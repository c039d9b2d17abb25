#ifndef TST_LINHASREGRA_DONO_H
#define TST_LINHASREGRA_DONO_H

// A small rule-side owner that drives rows the way the rule editors do: it fills the item
// selector, connects the signals, loads a stored side three (or four) tokens at a time and
// composes it back.

#include <QPair>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <QComboBox>
#include <QPushButton>

#include "widgets/sframeeventoitem.h"
#include "widgets/sframeeventoitemacaoymr.h"
#include "widgets/sframeeventoitemymr.h"
#include "widgets/textoregra.h"

using entradaItem = QPair<QString, QVariant>; // text, datum (null: none)

class donoRegras : public QWidget
{
    Q_OBJECT
public:
    enum class Linha { Generica, Ymr, AcaoYmr };

    donoRegras(cliConf* conf, Linha linha, int tipo, const QList<entradaItem>& entradas,
               const QString& fuso = QString())
        : conf(conf), linha(linha), tipo(tipo), entradas(entradas), fuso(fuso), lista(new QVBoxLayout(this))
    {
    }

    textoRegra::Lado lado() const
    {
        return sFrameEventoItemAbstract::tipoCondicao(tipo) ? textoRegra::Lado::Condicao : textoRegra::Lado::Acao;
    }

    QList<sFrameEventoItemAbstract*> linhas() const
    {
        QList<sFrameEventoItemAbstract*> l;
        for (int i = 0; i < lista->count(); ++i)
            if (auto* w = qobject_cast<sFrameEventoItemAbstract*>(lista->itemAt(i)->widget()))
                l.append(w);
        return l;
    }

    sFrameEventoItemAbstract* adicionar(const QString& item = QString())
    {
        sFrameEventoItemAbstract* l = nullptr;
        if (linha == Linha::Generica) {
            auto* g = new sFrameEventoItem(this, conf, tipo, 3);
            if (sFrameEventoItemAbstract::tipoCondicao(tipo))
                g->setTexto(fuso);
            l = g;
        } else if (linha == Linha::Ymr) {
            auto* y = new sFrameEventoItemYmr(this, conf, tipo, 3);
            if (sFrameEventoItemAbstract::tipoCondicao(tipo))
                y->setTexto(fuso);
            l = y;
        } else {
            l = new sFrameEventoItemAcaoYmr(this, conf, tipo, 3);
        }
        lista->addWidget(l);
        for (const entradaItem& e : entradas)
            l->cboEvento->addItem(e.first, e.second);
        connect(l->btnAdd, &QPushButton::clicked, this, [this] { adicionar(); });
        connect(l, &sFrameEventoItemAbstract::removerItemEvento, this, &donoRegras::remover);
        connect(l, &sFrameEventoItemAbstract::removerItemAcao, this, &donoRegras::remover);
        connect(l->cboEvento, QOverload<int>::of(&QComboBox::activated), l,
                [l](int i) { l->cboEventoAtivado(i); });
        if (!item.isEmpty()) {
            l->carregar(item);
        } else {
            l->cboEvento->setCurrentIndex(0);
            l->cboEventoAtivado(0, QString(), QString());
        }
        return l;
    }

    void carregarRegra(const QString& regra)
    {
        const QStringList itens = textoRegra::itens(regra, linha == Linha::AcaoYmr ? 4 : 3);
        for (const QString& item : itens)
            adicionar(item);
        if (itens.isEmpty())
            adicionar();
    }

    QString compor() const { return textoRegra::compor(linhas(), lado()); }

public slots:
    void remover(QWidget* w)
    {
        if (lista->count() <= 1)
            return;
        lista->removeWidget(w);
        delete w;
    }

private:
    cliConf* conf;
    Linha linha;
    int tipo;
    QList<entradaItem> entradas;
    QString fuso;
    QVBoxLayout* lista;
};

#endif // TST_LINHASREGRA_DONO_H
