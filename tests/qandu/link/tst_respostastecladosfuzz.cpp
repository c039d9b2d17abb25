// Random and cut answers of the keypad layout, Kx71 macro and sequence, Wrp8 and
// embedded action codes fed to the decoders under the sanitizers: nothing crashes, and
// after each answer either the next frame is read in step or the connection is dropped.
#include <QtTest>

#include "fuzzrespostas.h"
#include "modalboxes.h"

namespace {

using fuzzRespostas::aleatorios;
using fuzzRespostas::blocoAleatorio;
using testservice::Bloco;

const QVector<quint16> CODIGOS = {52,  54,  55,  79,  113, 153, 97,  99,  100, 103, 115, 117, 118, 121, 132,
                                  133, 134, 363, 135, 165, 362, 136, 458, 138, 139, 142, 220, 261, 262, 264,
                                  265, 352, 353, 354, 355, 356, 360, 361, 86,  87,  88,  89,  90,  166, 168,
                                  169, 170, 175, 176, 177};

// Zero-ended texts, some empty, the last sometimes without its zero.
QByteArray textos(QRandomGenerator& r)
{
    QByteArray t;
    const int n = int(r.bounded(r.bounded(4) ? 80 : 3000));
    for (int i = 0; i < n; ++i)
        t += QByteArray(int(r.bounded(12)), char('a' + r.bounded(26))) + '\0';
    if (r.bounded(4) == 0)
        t += "sem zero";
    return t;
}

// A key table of CR LF lines with a random number of parts and '^'.
QString teclas(QRandomGenerator& r)
{
    QStringList linhas;
    const int n = int(r.bounded(8));
    for (int i = 0; i < n; ++i) {
        QStringList partes;
        for (int k = 0, m = int(r.bounded(6)); k < m; ++k)
            partes << (r.bounded(3) ? QString::number(r.bounded(100)) : QStringLiteral("a^b"));
        linhas << partes.join(QLatin1Char(' '));
    }
    return linhas.join(QStringLiteral("\r\n")) + (r.bounded(2) ? QStringLiteral("\r\n") : QString());
}

QByteArray corpo(QRandomGenerator& r, quint16 codigo)
{
    switch (r.bounded(6)) {
    case 0:
        return aleatorios(r, 48);
    case 1:
        return blocoAleatorio(r).codificar();
    case 2: {
        // Arrays; 363 counts them in four bytes.
        const QByteArray a = fuzzRespostas::arraysAleatorios(r).codificar();
        return codigo == 363 ? a.left(1) + QByteArray(3, '\0') + a.mid(1) : a;
    }
    case 3: {
        // A block with a text list's byte count, sometimes announcing more or less.
        const QByteArray t = textos(r);
        quint32 anunciado = quint32(t.size());
        if (r.bounded(4) == 0)
            anunciado = quint32(r.bounded(200));
        Bloco b;
        if (codigo == 55)
            b.texto("L");
        else if (codigo == 118 || codigo == 121 || codigo == 262)
            b.u32(r.generate()).texto("N");
        return b.u32(anunciado).codificar() + t;
    }
    case 4:
        return Bloco().texto(teclas(r)).codificar();
    default: {
        QByteArray b = blocoAleatorio(r).codificar();
        b.truncate(int(r.bounded(b.size() + 1)));
        return b;
    }
    }
}

} // namespace

class tst_respostastecladosfuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<tcpClient*>("tcpClient*");
    }

    void aleatorias()
    {
        ModalBoxes caixas;
        const fuzzRespostas::Resultado r = fuzzRespostas::rodar(this, 20261213, 250, CODIGOS, corpo);
        qInfo("em passo %d, derrubadas %d", r.emPasso, r.derrubadas);
        QVERIFY(r.emPasso > 0);
    }
};

QTEST_MAIN(tst_respostastecladosfuzz)
#include "tst_respostastecladosfuzz.moc"
