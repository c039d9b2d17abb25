// Freeing in slices: nothing goes while the pieces are handed over, each slice frees at
// most its parts of the first piece, the pieces go in order with other events between
// slices, the end is told once, and what is left at destruction goes at once.
#include <QHash>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/liberacaoemfatias.h"

namespace {

// Counts the objects alive and the order they went in.
struct Contado
{
    Contado(int id, std::vector<int>* ordem, int* vivos) : id(id), ordem(ordem), vivos(vivos) { ++*vivos; }
    ~Contado()
    {
        ordem->push_back(id);
        --*vivos;
    }
    int id;
    std::vector<int>* ordem;
    int* vivos;
};

std::vector<Contado*> criar(int primeiro, int n, std::vector<int>* ordem, int* vivos)
{
    std::vector<Contado*> v;
    for (int i = 0; i < n; ++i)
        v.push_back(new Contado(primeiro + i, ordem, vivos));
    return v;
}

// Deletes the objects from the end of the list, `partes` a call.
liberacaoEmFatias::Pedaco apagar(std::vector<Contado*> objetos)
{
    auto lista = std::make_shared<std::vector<Contado*>>(std::move(objetos));
    return [lista](int partes) {
        for (; partes > 0 && !lista->empty(); --partes) {
            delete lista->back();
            lista->pop_back();
        }
        return lista->empty();
    };
}

} // namespace

class tst_liberacaoemfatias : public QObject
{
    Q_OBJECT

private slots:
    void emFatias()
    {
        std::vector<int> ordem;
        int vivos = 0;
        liberacaoEmFatias l;
        l.setPartesPorFatia(3);
        QSignalSpy fim(&l, &liberacaoEmFatias::concluida);
        l.acrescentar(apagar(criar(0, 7, &ordem, &vivos)));
        QHash<int, std::shared_ptr<Contado>> hash;
        for (int i = 100; i < 105; ++i)
            hash.insert(i, std::make_shared<Contado>(i, &ordem, &vivos));
        l.acrescentar(liberacaoEmFatias::esvaziar(std::move(hash)));
        QCOMPARE(vivos, 12);
        QVERIFY(l.emCurso());

        // Another event of the loop notes what is alive at each of its turns.
        std::vector<int> vistos;
        QTimer outro;
        outro.setInterval(0);
        connect(&outro, &QTimer::timeout, this, [&] {
            if (l.emCurso())
                vistos.push_back(vivos);
        });
        outro.start();
        QVERIFY(fim.wait(5000));
        outro.stop();
        QCOMPARE(fim.count(), 1);
        QCOMPARE(vivos, 0);
        QVERIFY(!l.emCurso());
        // 7 objects in slices of 3, then 5 entries in slices of 3.
        QCOMPARE(l.getFatias(), 5);
        // The list's objects first, from its end; then the hash's.
        QCOMPARE(std::vector<int>(ordem.begin(), ordem.begin() + 7), (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
        for (size_t i = 7; i < ordem.size(); ++i)
            QVERIFY(ordem[i] >= 100);
        // No slice freed more than its parts, and the other event ran between them.
        for (size_t i = 1; i < vistos.size(); ++i)
            QVERIFY(vistos[i - 1] - vistos[i] <= 3);
        QVERIFY(std::find(vistos.begin(), vistos.end(), 9) != vistos.end());
        QVERIFY(std::find(vistos.begin(), vistos.end(), 6) != vistos.end());
    }

    void restoNaDestruicao()
    {
        std::vector<int> ordem;
        int vivos = 0;
        {
            liberacaoEmFatias l;
            l.setPartesPorFatia(1);
            l.acrescentar(apagar(criar(0, 4, &ordem, &vivos)));
            l.acrescentar(apagar(criar(10, 4, &ordem, &vivos)));
            QCOMPARE(vivos, 8);
        }
        QCOMPARE(vivos, 0);
        QCOMPARE(ordem.size(), size_t(8));
    }
};

QTEST_MAIN(tst_liberacaoemfatias)
#include "tst_liberacaoemfatias.moc"
