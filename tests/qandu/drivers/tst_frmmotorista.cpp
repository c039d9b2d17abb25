// The driver form on a cache of its own: the save's checks in their order, the CPF check
// digits, the clash of login and document within the customer, the generic driver, the
// photo size limit, and the driver list's name filter.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "state/cliconf.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmmotorista.h"
#include "drivers/stmotorista.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

using Preparo = std::function<void(frmMotorista&)>;

template <typename T>
T* campo(QObject* pai, const char* nome)
{
    return pai->findChild<T*>(QLatin1String(nome));
}

void texto(frmMotorista& f, const char* nome, const QString& valor)
{
    campo<QLineEdit>(&f, nome)->setText(valor);
}

void indice(frmMotorista& f, const char* nome, int i)
{
    campo<QComboBox>(&f, nome)->setCurrentIndex(i);
}

// A Brazilian driver with a CPF that every check takes.
void valido(frmMotorista& f)
{
    texto(f, "ledNome", QStringLiteral("Joao Pereira"));
    indice(f, "cmbTpFunc", 3);
    indice(f, "cmbPais", 1);
    indice(f, "cmbTpDocBr", 2);
    texto(f, "ledNumDocBr", QStringLiteral("11144477735"));
    indice(f, "cmbFilial", 1);
    texto(f, "ledtLogin", QStringLiteral("123456"));
    texto(f, "ledtSenha", QStringLiteral("1234"));
    texto(f, "ledtConfSenha", QStringLiteral("1234"));
}

} // namespace

Q_DECLARE_METATYPE(Preparo)

class tst_frmmotorista : public QObject
{
    Q_OBJECT

    cliConf conf;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        conf.iniciarBd();
        conf.insFilial(1, QStringLiteral("Matriz"), 5);
        conf.insFilial(2, QStringLiteral("Outra"), 6);
        // One driver of customer 5: login 654321, CPF 529.982.247-25.
        conf.getMotoristasOk(0, {{"77", "Maria Souza", "B", "2020-01-01", "F", "Motorista", "Matriz", "5", "654321",
                                  "0", "", "F", "52998224725"}});
    }

    void recusas_data()
    {
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        auto linha = [](const char* nome, Preparo p, const char* titulo, const char* txt) {
            QTest::newRow(nome) << p << QString::fromUtf8(titulo) << QString::fromUtf8(txt);
        };
        linha("nome", [](frmMotorista& f) { texto(f, "ledNome", QString()); }, "Campo não pode ser nulo",
              "Nome do motorista deve ser informado!");
        linha("filial", [](frmMotorista& f) { indice(f, "cmbFilial", 0); }, "Campo deve ser informado",
              "Filial deve ser informada!");
        linha("login 0", [](frmMotorista& f) { texto(f, "ledtLogin", QStringLiteral("0")); },
              "Login deve ser informado", "Campo não pode ser nulo ou 0!");
        linha("senha vazia", [](frmMotorista& f) { texto(f, "ledtSenha", QString()); }, "Campo não pode ser nulo",
              "Senha deve ser informada!");
        linha("zero à esquerda", [](frmMotorista& f) { texto(f, "ledtConfSenha", QStringLiteral("01234")); },
              "Senha inválida", "Senha de confirmação está diferente de senha informada!");
        linha("acima do máximo",
              [](frmMotorista& f) {
                  texto(f, "ledtSenha", QStringLiteral("65536"));
                  texto(f, "ledtConfSenha", QStringLiteral("65536"));
              },
              "Valor inválido", "Valor máximo para senha: 65.535");
        linha("tipo", [](frmMotorista& f) { indice(f, "cmbTpFunc", 0); }, "Campo deve ser informado",
              "O Tipo de Funcionário deve ser informado!");
        linha("cpf incompleto",
              [](frmMotorista& f) { texto(f, "ledNumDocBr", QStringLiteral("1114447773")); }, "Documento inválido",
              "Número do documento deve ser informado corretamente!");
        linha("cpf dígito", [](frmMotorista& f) { texto(f, "ledNumDocBr", QStringLiteral("11144477736")); },
              "Falha ao validar motorista", "CPF Inválido");
        linha("login e documento",
              [](frmMotorista& f) {
                  texto(f, "ledNumDocBr", QStringLiteral("52998224725"));
                  texto(f, "ledtLogin", QStringLiteral("654321"));
              },
              "Falha ao validar motorista", "O LOGIN e o DOCUMENTO já estão em uso pelo motorista Maria Souza");
        linha("login", [](frmMotorista& f) { texto(f, "ledtLogin", QStringLiteral("654321")); },
              "Falha ao validar motorista", "O LOGIN já está em uso pelo motorista Maria Souza");
        linha("categoria cnh",
              [](frmMotorista& f) {
                  indice(f, "cmbTpDocBr", 3);
                  texto(f, "ledNumDocBr", QStringLiteral("12345"));
              },
              "Campo deve ser selecionado", "Categoria da CNH deve ser informada!");
        linha("telefone argentino",
              [](frmMotorista& f) {
                  indice(f, "cmbPais", 2);
                  texto(f, "ledNumDocAr", QStringLiteral("AB123"));
                  texto(f, "ledCategoriaAr", QStringLiteral("B"));
                  texto(f, "ledtTelefoneAr", QStringLiteral("1234567"));
              },
              "Número inválido", "Número de telefone deve ter pelo menos 8 digitos!");
        linha("genérico sem senha",
              [](frmMotorista& f) {
                  campo<QCheckBox>(&f, "chbMotoristaGenerico")->setChecked(true);
                  texto(f, "ledtSenha", QString());
                  texto(f, "ledtConfSenha", QString());
              },
              "Campo não pode ser nulo", "Senha deve ser informada!");
        linha("genérico acima do máximo",
              [](frmMotorista& f) {
                  campo<QCheckBox>(&f, "chbMotoristaGenerico")->setChecked(true);
                  texto(f, "ledtSenha", QStringLiteral("70000"));
                  texto(f, "ledtConfSenha", QStringLiteral("70000"));
              },
              "Valor inválido", "Valor máximo para senha: 65.535");
    }

    void recusas()
    {
        QFETCH(Preparo, preparo);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        ModalBoxes caixas;
        stMotorista m;
        frmMotorista f(nullptr, &conf, &m, false);
        valido(f);
        preparo(f);
        caixas.limpar();
        QTest::mouseClick(campo<QPushButton>(&f, "btnSalvar"), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, titulo);
        QCOMPARE(caixas.ultima().texto, texto);
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    void salvaBrasileiro()
    {
        ModalBoxes caixas;
        stMotorista m;
        frmMotorista f(nullptr, &conf, &m, false);
        valido(f);
        QCOMPARE(campo<QLineEdit>(&f, "ledNumDocBr")->text(), QStringLiteral("111.444.777-35"));
        QTest::mouseClick(campo<QPushButton>(&f, "btnSalvar"), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(m.motochave, QStringLiteral("11144477735"));
        QCOMPARE(m.mototp_chave, uint8_t('F'));
        QCOMPARE(m.mototp_mot, uint8_t('F'));
        QCOMPARE(m.motofilioid, 1u);
        QCOMPARE(m.motologin, 123456u);
        QCOMPARE(m.motosenha, 1234u);
        QCOMPARE(m.motopaisid, 1u);
        QCOMPARE(m.motofone, QStringLiteral("() -"));
        QCOMPARE(m.invalidacao, 0u);
    }

    // A generic driver keeps the generic login and is saved with kind 'A' and number "00".
    void salvaGenerico()
    {
        ModalBoxes caixas;
        stMotorista m;
        frmMotorista f(nullptr, &conf, &m, false);
        texto(f, "ledNome", QStringLiteral("Generico"));
        indice(f, "cmbFilial", 1);
        QTest::mouseClick(campo<QCheckBox>(&f, "chbMotoristaGenerico"), Qt::LeftButton);
        QCOMPARE(campo<QLineEdit>(&f, "ledtLogin")->text(), QStringLiteral("999999"));
        QCOMPARE(campo<QComboBox>(&f, "cmbFilial")->currentIndex(), 0);
        QVERIFY(campo<QCheckBox>(&f, "chbMotoristaGenerico")->isChecked());
        texto(f, "ledtSenha", QStringLiteral("1111"));
        texto(f, "ledtConfSenha", QStringLiteral("1111"));
        QTest::mouseClick(campo<QPushButton>(&f, "btnSalvar"), Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(m.motoGenerico);
        QCOMPARE(m.motologin, 999999u);
        QCOMPARE(m.mototp_mot, uint8_t('A'));
        QCOMPARE(m.motochave, QStringLiteral("00"));
        QCOMPARE(m.motofilioid, 0u);
        QCOMPARE(m.motopaisid, 1u);
    }

    void cpf_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("valido");
        QTest::newRow("válido") << "52998224725" << true;
        QTest::newRow("último dígito") << "52998224726" << false;
        QTest::newRow("penúltimo dígito") << "52998224715" << false;
        QTest::newRow("repetido") << "11111111111" << true;
        QTest::newRow("resto menor que 2") << "11144477735" << true;
    }

    void cpf()
    {
        QFETCH(QString, numero);
        QFETCH(bool, valido);
        QVector<int> d;
        for (QChar c : numero)
            d << c.digitValue();
        QCOMPARE(frmMotorista::validarCpf(d), valido);
    }

    void foto_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("320x200") << QSize(320, 200) << true;
        QTest::newRow("321x200") << QSize(321, 200) << false;
        QTest::newRow("320x201") << QSize(320, 201) << false;
    }

    void foto()
    {
        QFETCH(QSize, tamanho);
        QFETCH(bool, aceita);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("f.jpg"));
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QVERIFY(imagem.save(arquivo, "JPG"));
        frmMotorista::escolherArquivo = [arquivo](QWidget*, const QString&, const QString&, const QString&) {
            return arquivo;
        };
        ModalBoxes caixas;
        stMotorista m;
        frmMotorista f(nullptr, &conf, &m, false);
        QTest::mouseClick(campo<QPushButton>(&f, "btnLoadImagem"), Qt::LeftButton);
        frmMotorista::escolherArquivo = nullptr;
        const QPixmap mostrada = campo<QLabel>(&f, "lblImagem")->pixmap(Qt::ReturnByValue);
        QCOMPARE(!mostrada.isNull(), aceita);
        QCOMPARE(caixas.quantidade(), aceita ? 0 : 1);
        if (!aceita)
            QCOMPARE(caixas.ultima().texto, QStringLiteral("O tamanho máximo para foto é 320 X 200"));
    }

    void filtro_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("começa") << "Silva Neto" << true;
        QTest::newRow("termina, outra caixa") << "Marcos SIL" << true;
        QTest::newRow("só no meio") << "Ana da Silva" << false;
    }

    void filtro()
    {
        QFETCH(QString, nome);
        QFETCH(bool, visivel);
        QCOMPARE(frmCadMotorista::passaFiltro(nome, QStringLiteral("sil")), visivel);
        QVERIFY(frmCadMotorista::passaFiltro(nome, QString()));
    }

    // A stored photo that is no picture: the form opens with the other data and says so; a save
    // sends those bytes back unless a new photo was chosen.
    void fotoIlegivel_data()
    {
        QTest::addColumn<bool>("novaFoto");
        QTest::newRow("sem foto nova") << false;
        QTest::newRow("foto nova") << true;
    }

    void fotoIlegivel()
    {
        QFETCH(bool, novaFoto);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("f.jpg"));
        QImage imagem(32, 24, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        QVERIFY(imagem.save(arquivo, "JPG"));
        frmMotorista::escolherArquivo = [arquivo](QWidget*, const QString&, const QString&, const QString&) {
            return arquivo;
        };
        const QByteArray gravada("isto n\xE3o \xE9 uma imagem");
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        QString nome, aviso;
        caixas.aoAbrir([&](QDialog* d) {
            nome = campo<QLineEdit>(d, "ledNome")->text();
            aviso = campo<QLabel>(d, "lblImagem")->text();
            if (novaFoto)
                QTest::mouseClick(campo<QPushButton>(d, "btnLoadImagem"), Qt::LeftButton);
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        cad.getDetalheMotoristaOk(conf.novoComando(315, QVariant(77u), &cad), QStringLiteral("Maria Souza"),
                                  QStringLiteral("F"), QStringLiteral("2020-01-01"), QStringLiteral("F"),
                                  QStringLiteral("11144477735"), QString(), QStringLiteral("2030-01-01"), QString(),
                                  QString(), 1, 0, 0, 123456, 4321, QPixmap(), false, 1, QString(), gravada);
        frmMotorista::escolherArquivo = nullptr;
        QCOMPARE(nome, QStringLiteral("Maria Souza"));
        QCOMPARE(aviso, QString::fromUtf8("Não foi possível ler a foto gravada do motorista."));
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            QCOMPARE(c.classe, QStringLiteral("frmMotorista"));
        QCOMPARE(salvo.count(), 1);
        const QByteArray enviada = salvo.first().at(17).toByteArray();
        QCOMPARE(salvo.first().at(16).toUInt(), uint32_t(enviada.size()));
        if (novaFoto)
            QCOMPARE(QImage::fromData(enviada, "JPG").size(), QSize(32, 24));
        else
            QCOMPARE(enviada, gravada);
    }

    // The password of a details answer is held for "Mostrar senha" only: shown once after the
    // service accepts the request, and forgotten when the form closes without asking for it or
    // the register closes. The next opening reads it from the service again.
    void senhaEsquecida_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("fecharCadastro");
        QTest::addColumn<bool>("mostrada");
        QTest::newRow("mostrar senha") << "btnSenhaMotorista" << false << true;
        QTest::newRow("cancelar") << "btnCancelar" << false << false;
        QTest::newRow("salvar") << "btnSalvar" << false << false;
        QTest::newRow("cadastro fechado") << "btnSenhaMotorista" << true << false;
    }

    void senhaEsquecida()
    {
        QFETCH(QString, botao);
        QFETCH(bool, fecharCadastro);
        QFETCH(bool, mostrada);
        ModalBoxes caixas;
        conf.setPermissaoVisualizacao(uint64_t(1) << 21);
        frmCadMotorista cad(nullptr, &conf);
        QSignalSpy detalhes(&cad, &frmCadMotorista::getDetalheMotorista);
        QSignalSpy pedidosSenha(&cad, &frmCadMotorista::exibirSenhaMotorista);
        auto abrirCadastro = [&] {
            cad.show();
            cad.getListaMotoristasOk({{"77", "Maria Souza", "", "0"}}, conf.novoComando(316, QVariant(), &cad));
            QVERIFY(cad.isVisible());
        };
        // Edit of driver 77: the details answer with the password, the form closed by the button.
        auto editar = [&](uint32_t senha, const QString& fechar) {
            const int antes = detalhes.count();
            campo<QListWidget>(&cad, "lstwMotoristas")->setCurrentRow(0);
            QTest::mouseClick(campo<QPushButton>(&cad, "btnEditar"), Qt::LeftButton);
            QCOMPARE(detalhes.count(), antes + 1);
            QCOMPARE(detalhes.last().at(1).toUInt(), 77u);
            caixas.aoAbrir([fechar](QDialog* d) {
                QTimer::singleShot(0, d, [d, fechar] {
                    QTest::mouseClick(d->findChild<QPushButton*>(fechar), Qt::LeftButton);
                });
            });
            cad.getDetalheMotoristaOk(conf.novoComando(315, QVariant(77u), &cad), QStringLiteral("Maria Souza"),
                                      QStringLiteral("F"), QStringLiteral("2020-01-01"), QStringLiteral("F"),
                                      QStringLiteral("11144477735"), QString(), QStringLiteral("2030-01-01"),
                                      QString(), QString(), 1, 0, 0, 123456, senha, QPixmap(), false, 1, QString());
        };
        // The boxes that show a password after the service accepted the request.
        auto senhasMostradas = [&] {
            caixas.limpar();
            cad.mostrarSenhaMotorista(conf.novoComando(216, QVariant(77u), &cad));
            QStringList textos;
            for (const ModalBoxes::Caixa& c : caixas.caixas())
                if (c.titulo == QStringLiteral("Mostrar Senha do motorista"))
                    textos << c.texto;
            return textos;
        };

        abrirCadastro();
        editar(4321, botao);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pedidosSenha.count(), botao == QLatin1String("btnSenhaMotorista") ? 1 : 0);
        if (fecharCadastro) {
            QTest::mouseClick(campo<QPushButton>(&cad, "btnFechar"), Qt::LeftButton);
            QVERIFY(!cad.isVisible());
        }
        QCOMPARE(senhasMostradas(),
                 mostrada ? QStringList{QStringLiteral("O motorista Maria Souza possui a senha 4321")} : QStringList());
        QVERIFY(senhasMostradas().isEmpty());

        // Opened again: a new details answer, and its password is the one shown.
        abrirCadastro();
        editar(8765, QStringLiteral("btnSenhaMotorista"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(senhasMostradas(), QStringList{QStringLiteral("O motorista Maria Souza possui a senha 8765")});
    }

    void textoDoItem()
    {
        QCOMPARE(frmCadMotorista::textoItem({"1", "  Jose   da  Silva ", "", "1"}), QStringLiteral("*Jose da Silva"));
        QCOMPARE(frmCadMotorista::textoItem({"2", "Ana", "2024-01-01", "0"}), QStringLiteral("Ana"));
    }
};

QTEST_MAIN(tst_frmmotorista)
#include "tst_frmmotorista.moc"
