// Whether a received frame is whole, told from its bytes alone: hand-made frames of
// each shape, whole, short by some bytes, or announcing what no answer can carry.
#include <QtTest>

#include "link/formaquadro.h"

using formaQuadro::Estado;
using formaQuadro::Forma;

Q_DECLARE_METATYPE(formaQuadro::Estado)

namespace {

QByteArray hex(const char* texto)
{
    QByteArray h(texto);
    h.replace(' ', "");
    return QByteArray::fromHex(h);
}

} // namespace

class tst_formaquadro : public QObject
{
    Q_OBJECT

private slots:
    void medir_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Estado>("estado");
        QTest::addColumn<qint64>("tamanho");

        const int B = Forma::Bloco, S = Forma::BlocoSimples, N = Forma::Nada, K = Forma::UmByte,
                  C32 = Forma::Contagem32, R = Forma::BlocoEBruto;
        // Header 'A' 0x0081 ticket 0x0007, then the block.
        QTest::newRow("bloco inteiro") << B << 0 << hex("41 81 00 07 00  02 00 01 00 AA 01 02 00 BB CC") << Estado::Inteiro
                                       << qint64(15);
        QTest::newRow("bloco com o quadro seguinte") << B << 0 << hex("41 81 00 07 00  01 00 01 00 AA  41 02 00")
                                                     << Estado::Inteiro << qint64(10);
        QTest::newRow("bloco vazio") << B << 0 << hex("41 81 00 07 00 00") << Estado::Inteiro << qint64(6);
        QTest::newRow("só o cabeçalho") << B << 0 << hex("41 81 00") << Estado::Incompleto << qint64(5);
        QTest::newRow("sem a contagem") << B << 0 << hex("41 81 00 07 00") << Estado::Incompleto << qint64(6);
        QTest::newRow("valor cortado") << B << 0 << hex("41 81 00 07 00  01 00 04 00 AA") << Estado::Incompleto
                                       << qint64(13);
        QTest::newRow("cabeçalho de parâmetro cortado") << B << 0 << hex("41 81 00 07 00  02 00 01 00 AA 01")
                                                        << Estado::Incompleto << qint64(13);
        QTest::newRow("65535 anunciados, 113 enviados")
            << B << 0 << (hex("41 81 00 07 00  01 00 FF FF") + QByteArray(113, 7)) << Estado::Incompleto
            << qint64(9 + 65535);
        QTest::newRow("bloco simples além do quadro")
            << S << 0 << (hex("45 05 00 07 00  01 00 FF FF") + QByteArray(10, 7)) << Estado::Malformado << qint64(0);
        QTest::newRow("bloco simples no limite")
            << S << 0 << (hex("45 05 00 07 00  01 00 F6 FF") + QByteArray(65526, 7)) << Estado::Inteiro
            << qint64(65535);
        QTest::newRow("nada") << N << 0 << hex("41 55 00 07 00 41") << Estado::Inteiro << qint64(5);
        QTest::newRow("keep-alive") << K << 0 << hex("4B 00 00 07 00 00") << Estado::Inteiro << qint64(6);
        QTest::newRow("keep-alive cortado") << K << 0 << hex("4B 00 00 07 00") << Estado::Incompleto << qint64(6);
        QTest::newRow("contagem 32 inteira")
            << C32 << 0 << hex("41 6B 01 07 00  02 00 00 00  00 01 00 AA  01 02 00 BB CC") << Estado::Inteiro
            << qint64(18);
        QTest::newRow("contagem 32 cortada") << C32 << 0 << hex("41 6B 01 07 00  02 00 00") << Estado::Incompleto
                                             << qint64(9);
        QTest::newRow("contagem 32 impossível")
            << C32 << 0 << hex("41 6B 01 07 00  FF FF FF FF  00 01 00 AA") << Estado::Malformado << qint64(0);
        // Index 1 holds the payload's length (3).
        QTest::newRow("bloco e conteúdo")
            << R << 1 << hex("41 6A 00 07 00  02 00 01 00 09 01 04 00 03 00 00 00  01 02 03") << Estado::Inteiro
            << qint64(20);
        QTest::newRow("conteúdo cortado")
            << R << 1 << hex("41 6A 00 07 00  02 00 01 00 09 01 04 00 03 00 00 00  01") << Estado::Incompleto
            << qint64(20);
        QTest::newRow("conteúdo sem o tamanho") << R << 1 << hex("41 6A 00 07 00  01 00 01 00 09") << Estado::Inteiro
                                                << qint64(10);
        QTest::newRow("conteúdo além do limite")
            << R << 0 << hex("41 6A 00 07 00  01 00 04 00 00 00 00 10") << Estado::Malformado << qint64(0);
    }

    void medir()
    {
        QFETCH(int, tipo);
        QFETCH(int, indice);
        QFETCH(QByteArray, bytes);
        QFETCH(Estado, estado);
        Forma forma;
        forma.tipo = static_cast<Forma::Tipo>(tipo);
        forma.indiceTamanho = static_cast<uint8_t>(indice);
        const formaQuadro::Medida m =
            formaQuadro::medir(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size(), forma);
        QCOMPARE(m.estado, estado);
        if (estado == Estado::Malformado)
            QVERIFY(m.motivo);
        else
            QTEST(m.tamanho, "tamanho");
    }

    // How much of an incomplete frame is whole: the header and every parameter or array
    // held, and of a raw payload each 64 KB held.
    void progresso_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("completo");

        const int B = Forma::Bloco, C32 = Forma::Contagem32, R = Forma::BlocoEBruto;
        QTest::newRow("só o cabeçalho") << B << hex("41 81 00 07") << qint64(0);
        QTest::newRow("sem a contagem") << B << hex("41 81 00 07 00") << qint64(5);
        QTest::newRow("primeiro valor cortado") << B << hex("41 81 00 07 00  01 00 04 00 AA") << qint64(6);
        QTest::newRow("segundo valor cortado") << B << hex("41 81 00 07 00  02 00 01 00 AA 01 02 00 BB")
                                               << qint64(10);
        QTest::newRow("65535 anunciados, 113 enviados")
            << B << (hex("41 81 00 07 00  01 00 FF FF") + QByteArray(113, 7)) << qint64(6);
        QTest::newRow("segundo array cortado")
            << C32 << hex("41 6B 01 07 00  02 00 00 00  00 01 00 AA  01 02 00 BB") << qint64(13);
        // Index 1 holds the payload's length (131072); 65537 of its bytes are here.
        QTest::newRow("conteúdo de 128 KB pela metade")
            << R << (hex("41 6A 00 07 00  02 00 01 00 09 01 04 00 00 00 02 00") + QByteArray(65537, 1))
            << qint64(17 + 65536);
        QTest::newRow("conteúdo de 128 KB no começo")
            << R << (hex("41 6A 00 07 00  02 00 01 00 09 01 04 00 00 00 02 00") + QByteArray(65535, 1))
            << qint64(17);
    }

    void progresso()
    {
        QFETCH(int, tipo);
        QFETCH(QByteArray, bytes);
        Forma forma;
        forma.tipo = static_cast<Forma::Tipo>(tipo);
        forma.indiceTamanho = 1;
        const formaQuadro::Medida m =
            formaQuadro::medir(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size(), forma);
        QCOMPARE(m.estado, Estado::Incompleto);
        QTEST(m.completo, "completo");
    }

    void inicioDeQuadro_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("pode");
        QTest::newRow("nada") << QByteArray() << true;
        QTest::newRow("tipo só") << hex("45") << true;
        QTest::newRow("evento conhecido") << hex("45 05 00") << true;
        QTest::newRow("evento fora da tabela") << hex("45 0A 00") << false;
        QTest::newRow("resposta na tabela") << hex("41 B4 02") << true;
        QTest::newRow("resposta fora da tabela") << hex("41 B5 02") << false;
        QTest::newRow("keep-alive") << hex("4B 00 00") << true;
        QTest::newRow("keep-alive com código") << hex("4B 01 00") << false;
        QTest::newRow("tipo desconhecido") << hex("07 00 00") << false;
    }

    void inicioDeQuadro()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, pode);
        QCOMPARE(formaQuadro::podeIniciarQuadro(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size(),
                                                693, 10),
                 pode);
    }
};

QTEST_APPLESS_MAIN(tst_formaquadro)
#include "tst_formaquadro.moc"
