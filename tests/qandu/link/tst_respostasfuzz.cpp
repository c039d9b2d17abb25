// Random and cut answers of the report, image, password, map and pending-command codes
// fed to the decoders under the sanitizers: nothing crashes, and after each answer
// either the next frame is read in step or the connection is dropped.
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "fuzzrespostas.h"
#include "loopback.h"
#include "modalboxes.h"
#include "testservice.h"

namespace {

using testservice::ArrayBloco;
using testservice::Bloco;

const quint16 CODIGOS[] = {15,  58,  78,  80,  81,  82,  337, 336, 346, 85,  124, 144, 145, 163, 105,
                           386, 106, 146, 200, 201, 369, 370, 431, 432, 71,  70,  125, 127, 129, 131};

using fuzzRespostas::aleatorios;
using fuzzRespostas::blocoAleatorio;

QByteArray corpoAleatorio(QRandomGenerator& r, quint16 codigo)
{
    QByteArray corpo;
    switch (r.bounded(5)) {
    case 0:
        corpo = aleatorios(r, 48);
        break;
    case 1:
        corpo = blocoAleatorio(r).codificar();
        break;
    case 2:
        corpo = fuzzRespostas::arraysAleatorios(r).codificar();
        break;
    case 3: {
        // A raw payload with its count, sometimes announcing more or less than follows.
        const QByteArray bytes = aleatorios(r, 300);
        quint32 anunciado = quint32(bytes.size());
        if (r.bounded(3) == 0)
            anunciado = quint32(r.bounded(400));
        Bloco b;
        if (codigo == 124)
            b.u32(quint32(r.bounded(1000))).u32(anunciado);
        else if (codigo == 144)
            b.texto("d").u32(anunciado);
        else if (codigo == 105 || codigo == 386)
            b.texto("c").texto("u").u32(anunciado);
        else
            b.u32(anunciado);
        corpo = b.codificar() + bytes;
        break;
    }
    default:
        corpo = blocoAleatorio(r).codificar();
        corpo.truncate(int(r.bounded(corpo.size() + 1)));
        break;
    }
    return corpo;
}

} // namespace

class tst_respostasfuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<tcpClient*>("tcpClient*");
        comandos::limiteAlocacao = 1 << 20;
    }

    void aleatorias()
    {
        ModalBoxes caixas;
        QVector<quint16> codigos;
        for (quint16 c : CODIGOS)
            codigos << c;
        const fuzzRespostas::Resultado r = fuzzRespostas::rodar(this, 20240115, 150, codigos, corpoAleatorio, [this](Ligacao& l) {
            for (int tipo : {1, 16, 0, 3})
                l.conf.novoComando(124, QVariantList{1u, 0u, QString(), QStringList(), tipo}, this);
        });
        qInfo("em passo %d, derrubadas %d", r.emPasso, r.derrubadas);
        QVERIFY(r.emPasso > 0);
    }
};

QTEST_MAIN(tst_respostasfuzz)
#include "tst_respostasfuzz.moc"
