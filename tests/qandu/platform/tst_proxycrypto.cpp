// The protected proxy password: round trip, the per-user key file, values that
// cannot be unprotected, untrusted key files, and what reaches the settings file
// and the console.
#include <QtTest>
#include <QSettings>

#include <sodium.h>

#include <sys/stat.h>
#include <unistd.h>

#include "link/proxycrypto.h"
#include "platform/protecaodados.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString AVISO_CRIPTOGRAFAR =
    QStringLiteral("[ProxyCrypto] Falha ao criptografar senha do proxy (DPAPI), erro:");
const QString AVISO_DESCRIPTOGRAFAR =
    QStringLiteral("[ProxyCrypto] Falha ao descriptografar senha do proxy (DPAPI), erro:");
const QString SENHA = QStringLiteral("Pr0xy-s3gr3d0");

QStringList mensagens;
QStringList avisos;
QtMessageHandler manipuladorAnterior = nullptr;

void capturar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    mensagens << texto;
    if (tipo == QtWarningMsg)
        avisos << texto;
    if (manipuladorAnterior)
        manipuladorAnterior(tipo, contexto, texto);
}

QString chave()
{
    return ProtecaoDados::caminhoChave();
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool gravarArquivo(const QString& caminho, const QByteArray& bytes, mode_t modo)
{
    QFile::remove(caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return ::chmod(QFile::encodeName(caminho).constData(), modo) == 0;
}

mode_t modo(const QString& caminho)
{
    struct stat st;
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return 0;
    return st.st_mode;
}

QByteArray chaveAleatoria(int tamanho = crypto_secretbox_KEYBYTES)
{
    QByteArray b(tamanho, '\0');
    randombytes_buf(b.data(), static_cast<size_t>(b.size()));
    return b;
}

void apagarChaves()
{
    QDir(chave() + QStringLiteral(".invalida")).removeRecursively();
    QFile::remove(chave() + QStringLiteral(".invalida"));
    QDir(chave()).removeRecursively();
    QFile::remove(chave());
}

} // namespace

class tst_proxycrypto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(sodium_init() >= 0);
        QVERIFY(chave().startsWith(configuracoes.path()));
        manipuladorAnterior = qInstallMessageHandler(capturar);
    }

    void init()
    {
        apagarChaves();
        avisos.clear();
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(manipuladorAnterior);
        for (const QString& m : qAsConst(mensagens))
            QVERIFY2(!m.contains(SENHA), qPrintable(m));
    }

    void vazios()
    {
        QCOMPARE(ProxyCrypto::criptografarSenha(QString()), QString());
        QCOMPARE(ProxyCrypto::criptografarSenha(QStringLiteral("")), QString());
        QCOMPARE(ProxyCrypto::descriptografarSenha(QString()), QString());
        QVERIFY(!QFile::exists(chave()));  // no key is made for nothing
        QVERIFY(avisos.isEmpty());
    }

    void idaEVolta_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::newRow("simples") << SENHA;
        QTest::newRow("fora do Latin-1") << QStringLiteral("ção€漢字🚀 x");
        QTest::newRow("um caractere") << QStringLiteral("x");
        QTest::newRow("longa") << QString(2000, QLatin1Char('k'));
    }
    void idaEVolta()
    {
        QFETCH(QString, senha);
        const QString guardada = ProxyCrypto::criptografarSenha(senha);
        QVERIFY(!guardada.isEmpty());
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+=*$")).match(guardada).hasMatch());
        const QByteArray bytes = QByteArray::fromBase64(guardada.toLatin1());
        QCOMPARE(bytes.size(), 24 + 16 + senha.toUtf8().size());
        if (senha.size() >= 8) {  // a short text may turn up by chance
            QVERIFY(!guardada.contains(senha));
            QVERIFY(!bytes.contains(senha.toUtf8()));
        }
        QCOMPARE(ProxyCrypto::descriptografarSenha(guardada), senha);
        QVERIFY(avisos.isEmpty());
    }

    void arquivoDeChave()
    {
        QVERIFY(!QFile::exists(chave()));
        const QString a = ProxyCrypto::criptografarSenha(SENHA);
        QVERIFY(QFile::exists(chave()));
        QCOMPARE(modo(chave()) & 07777, mode_t(0600));
        QVERIFY(S_ISREG(modo(chave())));
        const QByteArray k = lerArquivo(chave());
        QCOMPARE(k.size(), 32);

        // The key stays; every protection is new, and both open.
        const QString b = ProxyCrypto::criptografarSenha(SENHA);
        QCOMPARE(lerArquivo(chave()), k);
        QVERIFY(a != b);
        QCOMPARE(ProxyCrypto::descriptografarSenha(a), SENHA);
        QCOMPARE(ProxyCrypto::descriptografarSenha(b), SENHA);
        QVERIFY(!QFile::exists(chave() + QStringLiteral(".invalida")));
        const QStringList resto = QDir(QFileInfo(chave()).path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(resto, QStringList{QFileInfo(chave()).fileName()});  // no temporary file left behind
    }

    void valorQueNaoAbre_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("byte do conteudo trocado") << "conteudo" << true;
        QTest::newRow("byte do nonce trocado") << "nonce" << true;
        QTest::newRow("truncado") << "truncado" << true;
        QTest::newRow("curto demais") << "curto" << true;
        QTest::newRow("de outro usuario") << "outra chave" << true;
        QTest::newRow("chave ausente") << "sem chave" << true;
        QTest::newRow("texto que nao e Base64") << "texto" << true;
        QTest::newRow("nada decodifica") << "nada" << false;
    }
    void valorQueNaoAbre()
    {
        QFETCH(QString, caso);
        QFETCH(bool, aviso);
        QByteArray b = QByteArray::fromBase64(ProxyCrypto::criptografarSenha(SENHA).toLatin1());
        QString valor;
        if (caso == QLatin1String("conteudo"))
            b[30] = static_cast<char>(b.at(30) ^ 0x01);
        else if (caso == QLatin1String("nonce"))
            b[3] = static_cast<char>(b.at(3) ^ 0x80);
        else if (caso == QLatin1String("truncado"))
            b.chop(1);
        else if (caso == QLatin1String("curto"))
            b = b.left(39);
        else if (caso == QLatin1String("outra chave"))
            QVERIFY(gravarArquivo(chave(), chaveAleatoria(), 0600));
        else if (caso == QLatin1String("sem chave"))
            QVERIFY(QFile::remove(chave()));
        valor = QString::fromLatin1(b.toBase64());
        if (caso == QLatin1String("texto"))
            valor = QStringLiteral("minha senha em claro");
        else if (caso == QLatin1String("nada"))
            valor = QStringLiteral("!!!!");
        const QByteArray chaveAntes = lerArquivo(chave());

        avisos.clear();
        QCOMPARE(ProxyCrypto::descriptografarSenha(valor), QString());
        if (aviso) {
            QCOMPARE(avisos.size(), 1);
            QVERIFY2(avisos.at(0).startsWith(AVISO_DESCRIPTOGRAFAR + QLatin1Char(' ')), qPrintable(avisos.at(0)));
        } else {
            QVERIFY(avisos.isEmpty());
        }
        // Reading never makes, changes or moves a key.
        QCOMPARE(lerArquivo(chave()), chaveAntes);
        QCOMPARE(QFile::exists(chave()), caso != QLatin1String("sem chave"));
    }

    // A key file that cannot be trusted opens nothing and is left as it is; the
    // next protection moves it aside and starts a new key.
    void chaveNaoConfiavel_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("aberta ao grupo") << "0640";
        QTest::newRow("aberta a todos") << "0644";
        QTest::newRow("so outros leem") << "0604";
        QTest::newRow("curta") << "31";
        QTest::newRow("longa") << "33";
        QTest::newRow("vazia") << "0";
        QTest::newRow("pasta") << "pasta";
        if (::geteuid() == 0)
            QTest::newRow("de outro dono") << "dono";
    }
    void chaveNaoConfiavel()
    {
        QFETCH(QString, caso);
        const QString antiga = ProxyCrypto::criptografarSenha(SENHA);
        const QByteArray k = lerArquivo(chave());
        if (caso.startsWith(QLatin1Char('0')) && caso.size() == 4)
            QVERIFY(::chmod(QFile::encodeName(chave()).constData(), static_cast<mode_t>(caso.toUInt(nullptr, 8))) == 0);
        else if (caso == QLatin1String("pasta"))
            QVERIFY(QFile::remove(chave()) && QDir().mkdir(chave()));
        else if (caso == QLatin1String("dono"))
            QVERIFY(::chown(QFile::encodeName(chave()).constData(), 65534, 65534) == 0);
        else
            QVERIFY(gravarArquivo(chave(), chaveAleatoria(caso.toInt()), 0600));
        const mode_t modoRuim = modo(chave());

        avisos.clear();
        QCOMPARE(ProxyCrypto::descriptografarSenha(antiga), QString());
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos.at(0).startsWith(AVISO_DESCRIPTOGRAFAR + QLatin1Char(' ')), qPrintable(avisos.at(0)));
        QCOMPARE(modo(chave()), modoRuim);

        avisos.clear();
        const QString nova = ProxyCrypto::criptografarSenha(SENHA);
        QVERIFY(!nova.isEmpty());
        QVERIFY(avisos.isEmpty());
        QCOMPARE(modo(chave()) & 07777, mode_t(0600));
        QCOMPARE(lerArquivo(chave()).size(), 32);
        QVERIFY(lerArquivo(chave()) != k);
        QVERIFY(QFileInfo::exists(chave() + QStringLiteral(".invalida")));
        if (caso != QLatin1String("pasta"))
            QCOMPARE(modo(chave() + QStringLiteral(".invalida")) & 077, mode_t(0));
        QCOMPARE(ProxyCrypto::descriptografarSenha(nova), SENHA);
        QCOMPARE(ProxyCrypto::descriptografarSenha(antiga), QString());  // sealed with the old key
    }

    void protecaoQueFalha()
    {
        // The configuration folder cannot hold a key: protection gives nothing and a warning.
        const QString pasta = QFileInfo(chave()).path();
        QDir(pasta).removeRecursively();
        QVERIFY(gravarArquivo(pasta, "nao e pasta", 0600));
        avisos.clear();
        QCOMPARE(ProxyCrypto::criptografarSenha(SENHA), QString());
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos.at(0).startsWith(AVISO_CRIPTOGRAFAR + QLatin1Char(' ')), qPrintable(avisos.at(0)));
        QVERIFY(QFile::remove(pasta));
    }

    // What the main window keeps under janProxy/senhaEnc holds neither the
    // password nor the key.
    void ajustesSemSenhaEmClaro()
    {
        QString arquivo;
        {
            QSettings ajustes(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            ajustes.beginGroup(QStringLiteral("janProxy"));
            ajustes.setValue(QStringLiteral("senhaEnc"), ProxyCrypto::criptografarSenha(SENHA));
            ajustes.endGroup();
            ajustes.sync();
            arquivo = ajustes.fileName();
        }
        QVERIFY(arquivo.startsWith(configuracoes.path()));
        const QByteArray conteudo = lerArquivo(arquivo);
        QVERIFY(conteudo.contains("senhaEnc="));
        QVERIFY(!conteudo.contains(SENHA.toUtf8()));
        QVERIFY(!conteudo.contains(lerArquivo(chave())));
        QVERIFY(!conteudo.contains(lerArquivo(chave()).toBase64()));

        QSettings ajustes(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(ProxyCrypto::descriptografarSenha(ajustes.value(QStringLiteral("janProxy/senhaEnc")).toString()), SENHA);
    }
};

QTEST_MAIN(tst_proxycrypto)
#include "tst_proxycrypto.moc"
