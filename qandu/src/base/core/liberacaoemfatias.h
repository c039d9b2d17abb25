#ifndef LIBERACAOEMFATIAS_H
#define LIBERACAOEMFATIAS_H

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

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
    int getPartesPorFatia() const { return partesPorFatia; }
    // Slices run so far.
    int getFatias() const { return fatias; }
    // Everything left, freed now.
    void concluirAgora();

    // A piece that deletes the objects of a list, `partes` a call.
    template <typename T>
    static Pedaco apagar(std::vector<T*> objetos)
    {
        auto lista = std::make_shared<std::vector<T*>>(std::move(objetos));
        return [lista](int partes) {
            for (; partes > 0 && !lista->empty(); --partes) {
                delete lista->back();
                lista->pop_back();
            }
            return lista->empty();
        };
    }
    // A piece that empties a container by erasing `partes` entries a call (QHash, QMap,
    // QList, QVector and the like), so that none is freed whole in one go.
    template <typename C>
    static Pedaco esvaziar(C&& recipiente)
    {
        auto r = std::make_shared<std::decay_t<C>>(std::move(recipiente));
        return [r](int partes) {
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
