#ifndef LIBERACAOEMFATIAS_H
#define LIBERACAOEMFATIAS_H

#include <QObject>

#include <deque>
#include <functional>
#include <memory>

class QTimer;

// What an ended login leaves in memory (grid rows, map icons, cached records), freed a
// slice at a time from the event loop, so that the window stays responsive while a large
// fleet goes. Each piece owns what it frees: a login that starts meanwhile shares nothing
// with it. A slice is one call of the first piece, with a zero timer between slices.
class liberacaoEmFatias : public QObject
{
    Q_OBJECT

public:
    // Frees at most `partes` of what it holds; true when nothing is left.
    using Pedaco = std::function<bool(int partes)>;

    explicit liberacaoEmFatias(QObject* parent = nullptr);
    // What is left goes at once.
    ~liberacaoEmFatias() override;

    void acrescentar(Pedaco pedaco);
    bool emCurso() const { return !pedacos.empty(); }
    // Parts a slice frees.
    void setPartesPorFatia(int n) { partesPorFatia = n > 0 ? n : 1; }
    // Slices run so far.
    int getFatias() const { return fatias; }

    // A piece that takes a hash or a map and empties it by erasing `partes` entries a
    // call, so that it is never freed whole in one go.
    template <typename C>
    static Pedaco esvaziar(C recipiente)
    {
        auto r = std::make_shared<C>(std::move(recipiente));
        return [r](int partes) {
            // Held elsewhere too: dropping this copy frees nothing, erasing would copy it.
            if (!r->isDetached()) {
                r->clear();
                return true;
            }
            auto it = r->begin();
            for (; partes > 0 && it != r->end(); --partes)
                it = r->erase(it);
            return r->isEmpty();
        };
    }

signals:
    // Nothing is left.
    void concluida();

private:
    void fatia();

    std::deque<Pedaco> pedacos;
    QTimer* timer;
    int partesPorFatia = 2000;
    int fatias = 0;
};

#endif // LIBERACAOEMFATIAS_H
