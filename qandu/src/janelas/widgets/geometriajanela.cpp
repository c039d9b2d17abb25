#include "widgets/geometriajanela.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <QtMath>

#include <memory>

namespace {

// Both sides positive and within what a widget may have.
bool razoavel(const QSize& t)
{
    return t.width() > 0 && t.height() > 0 && t.width() <= QWIDGETSIZE_MAX && t.height() <= QWIDGETSIZE_MAX;
}

// Within [menor, maior]; menor when the range is empty. Wide, so no sum overflows.
int limitar(qint64 valor, qint64 menor, qint64 maior)
{
    return int(qMax(menor, qMin(maior, valor)));
}

QMargins semNegativos(const QMargins& m)
{
    return QMargins(qMax(m.left(), 0), qMax(m.top(), 0), qMax(m.right(), 0), qMax(m.bottom(), 0));
}

// The frame a shown window has around its inside; none before it is shown.
QMargins molduraDe(const QWidget* janela)
{
    if (!janela->isWindow() || !janela->testAttribute(Qt::WA_WState_Created))
        return QMargins();
    const QRect moldura = janela->frameGeometry();
    const QRect dentro = janela->geometry();
    return semNegativos(QMargins(dentro.left() - moldura.left(), dentro.top() - moldura.top(),
                                 moldura.right() - dentro.right(), moldura.bottom() - dentro.bottom()));
}

// Brings its window wholly onto the screen each time it shows, at its size as laid out then.
class GuardaNaTela : public QObject
{
public:
    explicit GuardaNaTela(QWidget* janela) : QObject(janela) { setObjectName(QStringLiteral("guardaNaTela")); }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && objeto == parent())
            trazerParaATela(static_cast<QWidget*>(objeto));
        return false;
    }
};

void guardarNaTela(QWidget* janela)
{
    if (!janela->isWindow() || janela->findChild<QObject*>(QStringLiteral("guardaNaTela"), Qt::FindDirectChildrenOnly))
        return;
    janela->installEventFilter(new GuardaNaTela(janela));
}

QSize minimoDe(const QWidget* janela)
{
    const QSize dica = janela->minimumSizeHint();
    return janela->minimumSize().expandedTo(dica.isValid() ? dica : QSize(0, 0));
}

// Width a list or a text view lacks to show its content whole: the widest row of a list, the
// narrowest layout of a document that its wrap mode allows.
int faltaDeLargura(const QAbstractScrollArea* area)
{
    int conteudo = 0;
    if (const auto* lista = qobject_cast<const QListView*>(area)) {
        if (lista->viewMode() != QListView::ListMode || lista->isWrapping())
            return 0;
        conteudo = lista->sizeHintForColumn(0) + 2 * lista->spacing();
    } else if (const auto* texto = qobject_cast<const QTextEdit*>(area)) {
        if (texto->lineWrapMode() != QTextEdit::WidgetWidth || texto->document()->isEmpty())
            return 0;
        std::unique_ptr<QTextDocument> copia(texto->document()->clone());
        copia->setTextWidth(1);
        conteudo = qCeil(copia->size().width());
    }
    return conteudo > 0 ? conteudo - area->viewport()->width() : 0;
}

} // namespace

QSize tamanhoNaTela(const QRect& area, const QSize& guardado, const QSize& padrao, const QSize& minimo,
                    const QMargins& moldura)
{
    QSize t = razoavel(guardado) ? guardado : razoavel(padrao) ? padrao : QSize(0, 0);
    if (area.isValid()) {
        const QMargins m = semNegativos(moldura);
        t = t.boundedTo(QSize(qMax(area.width() - m.left() - m.right(), 1), qMax(area.height() - m.top() - m.bottom(), 1)));
    }
    const QSize menor(qBound(0, minimo.width(), QWIDGETSIZE_MAX), qBound(0, minimo.height(), QWIDGETSIZE_MAX));
    return t.expandedTo(menor);
}

QRect geometriaNaTela(const QRect& area, const QSize& guardado, const QSize& padrao, const QPoint& posicao,
                      const QSize& minimo, const QMargins& moldura)
{
    const QSize t = tamanhoNaTela(area, guardado, padrao, minimo, moldura);
    if (!area.isValid()) {
        // Nothing to fit: the position only kept where a rectangle can hold it.
        const int x = limitar(posicao.x(), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int y = limitar(posicao.y(), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return QRect(QPoint(x, y), t);
    }
    const QMargins m = semNegativos(moldura);
    const qint64 largura = qint64(t.width()) + m.left() + m.right();
    const qint64 altura = qint64(t.height()) + m.top() + m.bottom();
    const int x = limitar(posicao.x(), area.left(), qint64(area.left()) + area.width() - largura);
    const int y = limitar(posicao.y(), area.top(), qint64(area.top()) + area.height() - altura);
    return QRect(QPoint(x, y), t);
}

QRect areaDisponivel(const QWidget* janela, const QPoint* posicao)
{
    QScreen* tela = posicao ? QGuiApplication::screenAt(*posicao) : nullptr;
    if (!tela && janela)
        tela = janela->screen();
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect();
}

void restaurarGeometria(QWidget* janela, QSettings& settings, const QSize& padrao, bool lerPosicao)
{
    const QSize guardado = settings.value(QStringLiteral("size")).toSize();
    // No usable default: the window keeps its own size.
    const QSize semGuardado = padrao.isValid() ? padrao : janela->size();
    const QMargins moldura = molduraDe(janela);
    QPoint posicao;
    bool posicionada = false;
    if (lerPosicao && settings.contains(QStringLiteral("pos"))) {
        posicao = settings.value(QStringLiteral("pos")).toPoint();
        posicionada = true;
    } else if (janela->isWindow() && janela->testAttribute(Qt::WA_Moved)) {
        posicao = janela->pos();
        posicionada = true;
    }
    const QRect area = areaDisponivel(janela, posicionada ? &posicao : nullptr);
    // The place allows for the least size the layout gives the window as it shows; the size
    // itself stays as read until then.
    janela->resize(tamanhoNaTela(area, guardado, semGuardado, janela->minimumSize(), moldura));
    if (posicionada)
        janela->move(geometriaNaTela(area, guardado, semGuardado, posicao, minimoDe(janela), moldura).topLeft());
    // Its layout may still change its size before it shows.
    guardarNaTela(janela);
}

QSize tamanhoGuardadoNaTela(QSettings& settings, const QSize& padrao, const QWidget* referencia)
{
    return tamanhoNaTela(areaDisponivel(referencia), settings.value(QStringLiteral("size")).toSize(), padrao);
}

void ajustarAoConteudo(QWidget* janela)
{
    if (!janela->isVisible())
        return;
    if (QLayout* layout = janela->layout())
        layout->activate();
    int falta = 0;
    for (const QAbstractScrollArea* area : janela->findChildren<QAbstractScrollArea*>())
        if (area->isVisibleTo(janela))
            falta = qMax(falta, faltaDeLargura(area));
    const QSize atual = janela->size();
    const QSize desejado = QSize(atual.width() + falta, atual.height()).expandedTo(janela->sizeHint());
    if (desejado == atual)
        return;
    const QPoint posicao = janela->pos() - QPoint((desejado.width() - atual.width()) / 2,
                                                  (desejado.height() - atual.height()) / 2);
    const QRect g = geometriaNaTela(areaDisponivel(janela, &posicao), desejado, desejado, posicao, minimoDe(janela),
                                    molduraDe(janela));
    // A dialog the toolkit placed is placed by it again at its next showing.
    const bool movida = janela->testAttribute(Qt::WA_Moved);
    janela->resize(g.size());
    janela->move(g.topLeft());
    janela->setAttribute(Qt::WA_Moved, movida);
}

void trazerParaATela(QWidget* janela)
{
    const QPoint posicao = janela->pos();
    const QRect g = geometriaNaTela(areaDisponivel(janela, &posicao), janela->size(), janela->size(), posicao,
                                    minimoDe(janela), molduraDe(janela));
    if (g.size() != janela->size())
        janela->resize(g.size());
    // A window no code has placed is placed by the toolkit as it shows (a dialog over its
    // parent, within the screen).
    if (g.topLeft() != posicao && janela->testAttribute(Qt::WA_Moved))
        janela->move(g.topLeft());
}
