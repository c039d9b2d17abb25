// The driver form on a cache of its own: the save's checks in their order, the CPF check
// digits, the clash of login and document within the customer, the generic driver, the
// photo size limit, and the driver list's name filter.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/filacaixas.h"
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
Q_DECLARE_METATYPE(QList<Preparo>)

class tst_frmmotorista : public QObject
{
    Q_OBJECT

    cliConf conf;
    // Two drivers of customer 5: logins 654321 and 765432, CPFs 529.982.247-25 and 390.533.447-05.
    const QList<QStringList> motoristas = {{"77", "Maria Souza", "B", "2020-01-01", "F", "Motorista", "Matriz", "5",
                                            "654321", "0", "", "F", "52998224725"},
                                           {"78", "Fernanda Lima Cardoso", "B", "2020-01-01", "F", "Motorista",
                                            "Matriz", "5", "765432", "0", "", "F", "39053344705"}};

    // The cache lists driver 79 of customer 5 too (login 300003) while the guard lives.
    auto com79(const QString& nome)
    {
        conf.getMotoristasOk(0, motoristas + QList<QStringList>{{"79", nome, "B", "2020-01-01", "F", "Motorista",
                                                                 "Matriz", "5", "300003", "0", "", "F",
                                                                 "11144477735"}});
        return qScopeGuard([this] { conf.getMotoristasOk(0, motoristas); });
    }

    // The register shown with these drivers listed; its requests take their tickets as the
    // link gives them.
    void listar(frmCadMotorista& cad, const QList<QStringList>& linhas = {{"77", "Maria Souza", "", "0"}})
    {
        conf.setPermissaoVisualizacao(uint64_t(1) << 21);
        if (!cad.property("ligado").toBool()) {
            cad.setProperty("ligado", true);
            connect(&cad, &frmCadMotorista::getDetalheMotorista, &cad,
                    [this](QObject* s, uint32_t id) { conf.novoComando(315, QVariant(id), s); });
            connect(&cad, &frmCadMotorista::exibirSenhaMotorista, &cad,
                    [this](QObject* s, uint32_t id) { conf.novoComando(216, QVariant(id), s); });
        }
        cad.show();
        cad.getListaMotoristasOk(linhas, conf.novoComando(316, QVariant(), &cad));
    }

    // The button pressed on the driver's row: the ticket of the request it made.
    uint16_t pedir(frmCadMotorista& cad, uint32_t id, const char* botao = "btnEditar")
    {
        auto* lista = campo<QListWidget>(&cad, "lstwMotoristas");
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
                lista->setCurrentRow(i);
        QTest::mouseClick(campo<QPushButton>(&cad, botao), Qt::LeftButton);
        return uint16_t(conf.quantidadeComandos() - 1);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        conf.iniciarBd();
        conf.insFilial(1, QStringLiteral("Matriz"), 5);
        conf.insFilial(2, QStringLiteral("Outra"), 6);
        conf.getMotoristasOk(0, motoristas);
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
        listar(cad);
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        QString nome, aviso;
        caixas.aoAbrir([&](QDialog* d) {
            nome = campo<QLineEdit>(d, "ledNome")->text();
            aviso = campo<QLabel>(d, "lblImagem")->text();
            if (novaFoto)
                QTest::mouseClick(campo<QPushButton>(d, "btnLoadImagem"), Qt::LeftButton);
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        cad.getDetalheMotoristaOk(pedir(cad, 77), QStringLiteral("Maria Souza"),
                                  QStringLiteral("F"), QStringLiteral("2020-01-01"), QStringLiteral("F"),
                                  QStringLiteral("11144477735"), QString(), QStringLiteral("2030-01-01"), QString(),
                                  QString(), 1, 0, 0, 123456, 4321, QPixmap(), false, 1, QString(), gravada);
        // The form runs once the answer's handling has returned.
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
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

    // A stored driver saved with its phones, dates and category untouched sends them as
    // stored, even what the phone masks or the date fields cannot show; an edited phone is
    // sent as the form shows it.
    void intocadosComoGuardados_data()
    {
        QTest::addColumn<QString>("fone");
        QTest::addColumn<QString>("celular");
        QTest::addColumn<QString>("contratacao");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("digitado");   // typed into the phone; empty: untouched
        QTest::addColumn<QString>("foneEnviado");
        QTest::newRow("como a mascara mostra") << "(11) 1234-5678" << "(11) 98765-4321" << "2020-01-01" << "2030-01-01"
                                               << "B" << "" << "(11) 1234-5678";
        QTest::newRow("celular no campo de telefone") << "(11) 98765-4321" << "(11) 1234-5678" << "2020-01-01"
                                                      << "2030-01-01" << "B" << "" << "(11) 98765-4321";
        QTest::newRow("so digitos") << "11987654321" << "1112345678" << "2020-01-01" << "2030-01-01" << "B" << ""
                                    << "11987654321";
        QTest::newRow("vazios") << "" << "" << "" << "" << "" << "" << "";
        QTest::newRow("categoria desconhecida") << "() -" << "() -" << "2020-01-01" << "2030-01-01" << "ACC" << ""
                                                << "() -";
        QTest::newRow("telefone editado") << "(11) 98765-4321" << "11987654321" << "" << "" << "" << "2133334444"
                                          << "(21) 3333-4444";
    }

    // A stored driver edited: fields changed, a save refused by a check made after the form's
    // values are read (once or more), the changed fields typed back to what they showed, the
    // refused one corrected, Salvar: the record sent is the stored one but for the correction,
    // the stored name's trailing blank included.
    void recusadaNaoMuda_data()
    {
        QTest::addColumn<QString>("tipoDocumento");
        QTest::addColumn<QList<Preparo>>("recusas");   // each followed by Salvar
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<Preparo>("correcao");
        QTest::addColumn<uint>("login");
        const auto login = [](const char* valor) -> Preparo {
            return [valor](frmMotorista& f) { texto(f, "ledtLogin", QString::fromLatin1(valor)); };
        };
        const auto documento = [](const char* valor) -> Preparo {
            return [valor](frmMotorista& f) { texto(f, "ledNumDocBr", QString::fromLatin1(valor)); };
        };
        const auto ambos = [](const char* l, const char* d) -> Preparo {
            return [l, d](frmMotorista& f) {
                texto(f, "ledtLogin", QString::fromLatin1(l));
                texto(f, "ledNumDocBr", QString::fromLatin1(d));
            };
        };
        const QString cpf = QString::fromUtf8("CPF Inválido");
        const QString emUsoLogin = QString::fromUtf8("O LOGIN já está em uso pelo motorista Maria Souza");
        const QString emUsoDocumento = QString::fromUtf8("O DOCUMENTO já está em uso pelo motorista Maria Souza");
        const QString emUsoAmbos =
            QString::fromUtf8("O LOGIN e o DOCUMENTO já estão em uso pelo motorista Maria Souza");
        QTest::newRow("cpf inválido") << "F" << QList<Preparo>{documento("11144477736")} << QStringList{cpf}
                                      << documento("11144477735") << 300003u;
        QTest::newRow("login em uso") << "F" << QList<Preparo>{login("654321")} << QStringList{emUsoLogin}
                                      << login("300077") << 300077u;
        QTest::newRow("login próprio de volta") << "F" << QList<Preparo>{login("654321")} << QStringList{emUsoLogin}
                                                << login("300003") << 300003u;
        QTest::newRow("documento em uso") << "F" << QList<Preparo>{documento("52998224725")}
                                          << QStringList{emUsoDocumento} << documento("11144477735") << 300003u;
        QTest::newRow("login e documento") << "F" << QList<Preparo>{ambos("654321", "52998224725")}
                                           << QStringList{emUsoAmbos} << ambos("300003", "11144477735") << 300003u;
        QTest::newRow("cnh, login em uso") << "C" << QList<Preparo>{login("654321")} << QStringList{emUsoLogin}
                                           << login("300077") << 300077u;
        QTest::newRow("três recusas")
            << "F"
            << QList<Preparo>{documento("11144477736"), ambos("654321", "11144477735"), ambos("300003", "52998224725")}
            << QStringList{cpf, emUsoLogin, emUsoDocumento} << documento("11144477735") << 300003u;
    }

    void recusadaNaoMuda()
    {
        QFETCH(QString, tipoDocumento);
        QFETCH(QList<Preparo>, recusas);
        QFETCH(QStringList, textos);
        QFETCH(Preparo, correcao);
        QFETCH(uint, login);
        const QString nome = QString::fromUtf8("André Assunção ");
        const QString numero = tipoDocumento == "C" ? QStringLiteral("98765432100") : QStringLiteral("11144477735");
        const auto cache = com79(nome);
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        listar(cad, {{"79", nome, "", "0"}});
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        caixas.aoAbrir([&](QDialog* d) {
            QTimer::singleShot(0, d, [&, d] {
                frmMotorista& f = *qobject_cast<frmMotorista*>(d);
                auto* contratacao = campo<QDateEdit>(d, "dedtDtContratacao");
                auto* vencimento = campo<QDateEdit>(d, "dedtVencCnhBr");
                auto* categoria = campo<QComboBox>(d, "cmbCatCnhBr");
                const QDate contratada = contratacao->date();
                const QDate vence = vencimento->date();
                const int categoriaMostrada = categoria->currentIndex();
                const auto salvar = [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); };
                texto(f, "ledNome", QStringLiteral("Outro Nome"));
                texto(f, "ledtSenha", QStringLiteral("5555"));
                texto(f, "ledtConfSenha", QStringLiteral("5555"));
                contratacao->setDate(QDate(2021, 2, 2));
                texto(f, "ledtTelefoneBr", QStringLiteral("2133334444"));
                texto(f, "ledtCelularBr", QStringLiteral("21999998888"));
                categoria->setCurrentIndex(categoria->findText(QStringLiteral("D")));
                vencimento->setDate(QDate(2031, 5, 5));
                for (const Preparo& recusa : recusas) {
                    recusa(f);
                    salvar();
                }
                // Typed back to what the form showed.
                texto(f, "ledNome", nome);
                texto(f, "ledtSenha", QStringLiteral("3004"));
                texto(f, "ledtConfSenha", QStringLiteral("3004"));
                contratacao->setDate(contratada);
                texto(f, "ledtTelefoneBr", QStringLiteral("1112345678"));
                texto(f, "ledtCelularBr", QStringLiteral("11987654321"));
                categoria->setCurrentIndex(categoriaMostrada);
                vencimento->setDate(vence);
                correcao(f);
                salvar();
            });
        });
        cad.getDetalheMotoristaOk(pedir(cad, 79), nome, QStringLiteral("F"), QStringLiteral("2020-01-01"),
                                  tipoDocumento, numero, QStringLiteral("B"), QStringLiteral("2030-01-01"),
                                  QStringLiteral("(11) 1234-5678"), QStringLiteral("(11) 98765-4321"), 1, 0, 0,
                                  300003, 3004, QPixmap(), false, 1, QString());
        QTRY_COMPARE(salvo.count(), 1);
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QStringList vistos;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            if (c.classe == QLatin1String("QMessageBox"))
                vistos << c.texto;
        QCOMPARE(vistos, textos);
        const QList<QVariant> a = salvo.first();
        const QStringList nomes = {"motooid", "motonome", "mototp_mot", "motodt_contratacao", "mototp_chave",
                                   "motochave", "mototp_cnh", "motodt_cnhvenc", "motofone", "motocel",
                                   "motofilioid", "motomogroid", "motochaveirooid", "motologin", "motosenha"};
        const QVariantList esperados = {79u, nome, "F", "2020-01-01", tipoDocumento,
                                        numero, "B", "2030-01-01", "(11) 1234-5678", "(11) 98765-4321", 1u, 0u,
                                        0u, login, 3004u};
        QStringList enviado, esperado;
        for (int i = 0; i < nomes.size(); ++i) {
            enviado << nomes.at(i) + QLatin1Char('=') + a.at(i + 1).toString();
            esperado << nomes.at(i) + QLatin1Char('=') + esperados.at(i).toString();
        }
        QCOMPARE(enviado, esperado);
        QCOMPARE(a.at(19).toUInt(), 1u);
        QCOMPARE(a.at(20).toUInt(), 0u);
    }

    // The name: a stored one goes back as stored while the field shows it, trailing blank
    // included; a typed one loses its trailing blanks and keeps its leading ones.
    void nomeGuardado_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("digitado");   // null: left alone
        QTest::addColumn<QString>("enviado");
        QTest::newRow("espaço no fim") << "Ana Lima " << QString() << "Ana Lima ";
        QTest::newRow("espaço duplo") << "Ana  Lima" << QString() << "Ana  Lima";
        QTest::newRow("digitado") << "Ana Lima " << "  Bia  Lima  " << "  Bia  Lima";
        QTest::newRow("digitado igual") << "Ana Lima" << "Ana Lima " << "Ana Lima";
    }

    void nomeGuardado()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        const auto cache = com79(guardado);
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        listar(cad, {{"79", guardado, "", "0"}});
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        caixas.aoAbrir([&](QDialog* d) {
            if (!digitado.isNull())
                campo<QLineEdit>(d, "ledNome")->setText(digitado);
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        cad.getDetalheMotoristaOk(pedir(cad, 79), guardado, QStringLiteral("F"), QStringLiteral("2020-01-01"),
                                  QStringLiteral("F"), QStringLiteral("11144477735"), QString(), QString(), QString(),
                                  QString(), 1, 0, 0, 300003, 3004, QPixmap(), false, 1, QString());
        QTRY_COMPARE(salvo.count(), 1);
        QCOMPARE(salvo.first().at(2).toString(), enviado);
    }

    // A login or key fob longer than its field (6 digits, 15 hex digits) is saved as stored.
    void loginEChaveiroLongos()
    {
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        listar(cad);
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        QString login, chaveiro;
        caixas.aoAbrir([&](QDialog* d) {
            login = campo<QLineEdit>(d, "ledtLogin")->text();
            chaveiro = campo<QLineEdit>(d, "ledtChaveiro")->text();
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        cad.getDetalheMotoristaOk(pedir(cad, 77), QStringLiteral("Ana Lima"),
                                  QStringLiteral("F"), QStringLiteral("2020-01-01"), QStringLiteral("F"),
                                  QStringLiteral("11144477735"), QString(), QString(), QString(), QString(), 1, 0,
                                  Q_UINT64_C(0x1234567890abcdef), 12345678, 4321, QPixmap(), false, 1, QString(),
                                  QByteArray());
        QTRY_COMPARE(salvo.count(), 1);
        QCOMPARE(login, QStringLiteral("123456"));
        QCOMPARE(chaveiro, QStringLiteral("1234567890abcde"));
        QCOMPARE(salvo.first().at(13).toULongLong(), Q_UINT64_C(0x1234567890abcdef));
        QCOMPARE(salvo.first().at(14).toUInt(), 12345678u);
    }

    // A password longer than its field (5 digits) is shown cut and saved as stored while
    // both password fields are untouched; one the operator types is saved as typed.
    void senhaLonga_data()
    {
        QTest::addColumn<QString>("digitada"); // null: left alone
        QTest::addColumn<uint>("enviada");
        QTest::newRow("intocada") << QString() << 1234567u;
        QTest::newRow("digitada") << QStringLiteral("4321") << 4321u;
    }

    void senhaLonga()
    {
        QFETCH(QString, digitada);
        QFETCH(uint, enviada);
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        listar(cad);
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        QString mostrada;
        caixas.aoAbrir([&](QDialog* d) {
            mostrada = campo<QLineEdit>(d, "ledtSenha")->text();
            if (!digitada.isNull())
                for (const char* nome : {"ledtSenha", "ledtConfSenha"}) {
                    campo<QLineEdit>(d, nome)->clear();
                    QTest::keyClicks(campo<QLineEdit>(d, nome), digitada);
                }
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        cad.getDetalheMotoristaOk(pedir(cad, 77), QStringLiteral("Ana Lima"),
                                  QStringLiteral("F"), QStringLiteral("2020-01-01"), QStringLiteral("F"),
                                  QStringLiteral("11144477735"), QString(), QString(), QString(), QString(), 1, 0, 0,
                                  123456, 1234567, QPixmap(), false, 1, QString(), QByteArray());
        QTRY_COMPARE(salvo.count(), 1);
        QCOMPARE(mostrada, QStringLiteral("12345"));
        QCOMPARE(salvo.first().at(15).toUInt(), enviada);
    }

    void intocadosComoGuardados()
    {
        QFETCH(QString, fone);
        QFETCH(QString, celular);
        QFETCH(QString, contratacao);
        QFETCH(QString, vencimento);
        QFETCH(QString, categoria);
        QFETCH(QString, digitado);
        QFETCH(QString, foneEnviado);
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        listar(cad);
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        caixas.aoAbrir([&](QDialog* d) {
            if (!digitado.isEmpty()) {
                auto* campoFone = campo<QLineEdit>(d, "ledtTelefoneBr");
                campoFone->selectAll();
                QTest::keyClick(campoFone, Qt::Key_Delete);
                campoFone->setCursorPosition(0);
                QTest::keyClicks(campoFone, digitado);
            }
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        cad.getDetalheMotoristaOk(pedir(cad, 77), QStringLiteral("Ana Lima"),
                                  QStringLiteral("F"), contratacao, QStringLiteral("F"),
                                  QStringLiteral("11144477735"), categoria, vencimento, fone, celular, 1, 0, 0, 123457,
                                  4321, QPixmap(), false, 1, QString(), QByteArray());
        QTRY_COMPARE(salvo.count(), 1);
        QCOMPARE(caixas.pendentes(), 0);
        const QList<QVariant> a = salvo.first();
        QCOMPARE(a.at(9).toString(), foneEnviado);
        QCOMPARE(a.at(10).toString(), celular);
        QCOMPARE(a.at(4).toString(), contratacao);
        QCOMPARE(a.at(7).toString(), categoria);
        QCOMPARE(a.at(8).toString(), vencimento);
        QCOMPARE(a.at(6).toString(), QStringLiteral("11144477735"));
    }

    // A stored group the group box does not list (deleted, or of another customer) shows no
    // entry and is sent as stored while the operator picks none; a group picked is sent, and
    // a generic driver goes out with group 0, as its box resets it.
    void grupoGuardado_data()
    {
        QTest::addColumn<uint>("guardado");
        QTest::addColumn<bool>("generico");
        QTest::addColumn<int>("escolhido");   // index picked in the group box; -1: left alone
        QTest::addColumn<uint>("enviado");
        QTest::newRow("listado") << 9u << false << -1 << 9u;
        QTest::newRow("excluido") << 10u << false << -1 << 10u;
        QTest::newRow("de outro cliente") << 11u << false << -1 << 11u;
        QTest::newRow("excluido, outro escolhido") << 10u << false << 1 << 9u;
        QTest::newRow("excluido, nenhum escolhido") << 10u << false << 0 << 0u;
        QTest::newRow("generico") << 10u << true << -1 << 0u;
    }

    void grupoGuardado()
    {
        QFETCH(uint, guardado);
        QFETCH(bool, generico);
        QFETCH(int, escolhido);
        QFETCH(uint, enviado);
        conf.insGrupoMotorista(9, QStringLiteral("Noturno"), 5, 0);
        conf.insGrupoMotorista(10, QStringLiteral("Antigo"), 5, 1);
        conf.insGrupoMotorista(11, QStringLiteral("Outro cliente"), 6, 0);
        const auto semGrupos = qScopeGuard([this] { conf.limparGrupoMotorista(); });
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        listar(cad);
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        QStringList lista;
        int mostrado = -2;
        caixas.aoAbrir([&](QDialog* d) {
            auto* grupo = campo<QComboBox>(d, "cmbGrupo");
            for (int i = 0; i < grupo->count(); ++i)
                lista << grupo->itemText(i);
            mostrado = grupo->currentIndex();
            if (escolhido >= 0)
                grupo->setCurrentIndex(escolhido);
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(campo<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        cad.getDetalheMotoristaOk(pedir(cad, 77), QStringLiteral("Ana Lima"),
                                  QString::fromLatin1(generico ? "A" : "F"), QStringLiteral("2020-01-01"),
                                  QStringLiteral("F"), generico ? QStringLiteral("00") : QStringLiteral("11144477735"),
                                  QString(), QString(), QString(), QString(), generico ? 0 : 1, guardado, 0,
                                  generico ? 999999 : 123457, 4321, QPixmap(), generico, 1, QString(), QByteArray());
        QTRY_COMPARE(salvo.count(), 1);
        QCOMPARE(caixas.pendentes(), 0);
        if (!generico)
            QCOMPARE(lista, (QStringList{"Selecione...", "Noturno"}));
        QCOMPARE(mostrado, generico ? 0 : guardado == 9 ? 1 : -1);
        QCOMPARE(salvo.first().at(12).toUInt(), enviado);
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
            listar(cad);
            QVERIFY(cad.isVisible());
        };
        // Edit of driver 77: the details answer with the password, the form closed by the button.
        auto editar = [&](uint32_t senha, const QString& fechar) {
            const int antes = detalhes.count();
            const uint16_t ticket = pedir(cad, 77);
            QCOMPARE(detalhes.count(), antes + 1);
            QCOMPARE(detalhes.last().at(1).toUInt(), 77u);
            caixas.aoAbrir([fechar](QDialog* d) {
                QTimer::singleShot(0, d, [d, fechar] {
                    QTest::mouseClick(d->findChild<QPushButton*>(fechar), Qt::LeftButton);
                });
            });
            cad.getDetalheMotoristaOk(ticket, QStringLiteral("Maria Souza"),
                                      QStringLiteral("F"), QStringLiteral("2020-01-01"), QStringLiteral("F"),
                                      QStringLiteral("11144477735"), QString(), QStringLiteral("2030-01-01"),
                                      QString(), QString(), 1, 0, 0, 123456, senha, QPixmap(), false, 1, QString());
            // The form runs once the answer's handling has returned.
            QTRY_COMPARE(filaCaixas::pendentes(), 0);
        };
        // The boxes that show a password after the service accepted the request.
        auto senhasMostradas = [&] {
            caixas.limpar();
            cad.mostrarSenhaMotorista(conf.novoComando(216, QVariant(77u), &cad));
            // The box opens once the answer's handling has returned.
            (void)QTest::qWaitFor([] { return filaCaixas::pendentes() == 0; }, 5000);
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

    // Details asked by Editar and Duplicar, the answers held and released in either order,
    // each while the form of the one before is open: every form is what its own button asked
    // for its own driver. A copy's Salvar sends a new driver (id 0), an edit's the edited
    // driver's id, and "Mostrar senha" shows the password of the form's own driver.
    void modoDoPedido_data()
    {
        QTest::addColumn<QStringList>("pedidos");     // "<button> <driver id>", in press order
        QTest::addColumn<QList<int>>("ordem");         // the presses whose answers are released, in order
        QTest::addColumn<QStringList>("acoes");       // per form, in the order they open
        QTest::addColumn<QStringList>("formularios"); // "<name shown>: edição|cópia"
        QTest::addColumn<QStringList>("salvos");      // "<id> <name>" of the saves, sorted
        QTest::addColumn<QStringList>("senhas");      // the password boxes' texts
        const QString maria = QStringLiteral("Maria Souza: ");
        const QString fernanda = QStringLiteral("Fernanda Lima Cardoso: ");
        const QString edicao = QString::fromUtf8("edição");
        const QString copia = QString::fromUtf8("cópia");
        const QStringList duasCopias{maria + copia, maria + copia};
        const QStringList salvar{"salvar", "salvar"};
        QTest::newRow("duplicar duas vezes") << QStringList{"btnDuplicar 77", "btnDuplicar 77"} << QList<int>{0, 1}
                                             << salvar << duasCopias << QStringList{"0 Salvo 1", "0 Salvo 2"}
                                             << QStringList();
        QTest::newRow("duplicar duas vezes, invertido")
            << QStringList{"btnDuplicar 77", "btnDuplicar 77"} << QList<int>{1, 0} << salvar << duasCopias
            << QStringList{"0 Salvo 1", "0 Salvo 2"} << QStringList();
        QTest::newRow("editar A, duplicar B, A antes")
            << QStringList{"btnEditar 77", "btnDuplicar 78"} << QList<int>{0, 1} << salvar
            << QStringList{maria + edicao, fernanda + copia} << QStringList{"0 Salvo 2", "77 Salvo 1"}
            << QStringList();
        QTest::newRow("editar A, duplicar B, B antes")
            << QStringList{"btnEditar 77", "btnDuplicar 78"} << QList<int>{1, 0} << salvar
            << QStringList{fernanda + copia, maria + edicao} << QStringList{"0 Salvo 1", "77 Salvo 2"}
            << QStringList();
        QTest::newRow("duplicar A, editar B, B antes")
            << QStringList{"btnDuplicar 77", "btnEditar 78"} << QList<int>{1, 0} << salvar
            << QStringList{fernanda + edicao, maria + copia} << QStringList{"0 Salvo 2", "78 Salvo 1"}
            << QStringList();
        QTest::newRow("senha de A, B respondido depois")
            << QStringList{"btnEditar 77", "btnEditar 78"} << QList<int>{0, 1} << QStringList{"senha", "cancelar"}
            << QStringList{maria + edicao, fernanda + edicao} << QStringList()
            << QStringList{"O motorista Maria Souza possui a senha 1111"};
        QTest::newRow("senha de B, A fechado depois")
            << QStringList{"btnEditar 77", "btnEditar 78"} << QList<int>{0, 1} << QStringList{"cancelar", "senha"}
            << QStringList{maria + edicao, fernanda + edicao} << QStringList()
            << QStringList{"O motorista Fernanda Lima Cardoso possui a senha 2222"};
    }

    void modoDoPedido()
    {
        QFETCH(QStringList, pedidos);
        QFETCH(QList<int>, ordem);
        QFETCH(QStringList, acoes);
        QFETCH(QStringList, formularios);
        QFETCH(QStringList, salvos);
        QFETCH(QStringList, senhas);
        ModalBoxes caixas;
        frmCadMotorista cad(nullptr, &conf);
        listar(cad, {{"77", "Maria Souza", "", "0"}, {"78", "Fernanda Lima Cardoso", "", "0"}});
        QSignalSpy salvo(&cad, &frmCadMotorista::inserirAtualizarMotorista);
        QList<uint16_t> tickets;
        QList<uint32_t> ids;
        for (const QString& p : pedidos) {
            ids << p.section(QLatin1Char(' '), 1).toUInt();
            tickets << pedir(cad, ids.last(), p.section(QLatin1Char(' '), 0, 0).toLatin1().constData());
        }
        const int depoisDosPedidos = conf.quantidadeComandos();
        // The answer to a press: its driver's details, as the service holds them.
        auto responder = [&](int i) {
            const bool maria = ids.at(i) == 77;
            cad.getDetalheMotoristaOk(tickets.at(i),
                                      maria ? QStringLiteral("Maria Souza") : QStringLiteral("Fernanda Lima Cardoso"),
                                      QStringLiteral("F"), QStringLiteral("2020-01-01"), QStringLiteral("F"),
                                      QStringLiteral("11144477735"), QString(), QStringLiteral("2030-01-01"),
                                      QString(), QString(), 1, 0, 0, 123456, maria ? 1111 : 2222, QPixmap(), false,
                                      1, QString());
        };
        QStringList vistos;
        for (int k = 0; k < ordem.size(); ++k) {
            caixas.aoAbrir([&, k](QDialog* d) {
                // Only an edit can show the stored password.
                const bool edicao = campo<QPushButton>(d, "btnSenhaMotorista")->isEnabled();
                vistos << campo<QLineEdit>(d, "ledNome")->text() + QStringLiteral(": ")
                              + QString::fromUtf8(edicao ? "edição" : "cópia");
                // The next answer lands while this form is open; then the operator acts in it.
                QTimer::singleShot(0, d, [&, k, d] {
                    if (k + 1 < ordem.size())
                        responder(ordem.at(k + 1));
                    const QString acao = acoes.at(k);
                    const char* botao = "btnCancelar";
                    if (acao == QLatin1String("salvar")) {
                        campo<QLineEdit>(d, "ledNome")->setText(QStringLiteral("Salvo %1").arg(k + 1));
                        auto* filial = campo<QComboBox>(d, "cmbFilial");
                        if (filial->currentIndex() <= 0)
                            filial->setCurrentIndex(1);
                        botao = "btnSalvar";
                    } else if (acao == QLatin1String("senha")) {
                        botao = "btnSenhaMotorista";
                    }
                    QTest::mouseClick(campo<QPushButton>(d, botao), Qt::LeftButton);
                });
            });
        }
        responder(ordem.first());
        QTRY_COMPARE(vistos.size(), ordem.size());
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QCOMPARE(vistos, formularios);
        QStringList enviados;
        for (const QList<QVariant>& a : salvo)
            enviados << QStringLiteral("%1 %2").arg(a.at(1).toUInt()).arg(a.at(2).toString());
        enviados.sort();
        QCOMPARE(enviados, salvos);

        // The service accepts each password request.
        caixas.limpar();
        for (int t = depoisDosPedidos; t < conf.quantidadeComandos(); ++t)
            if (conf.getComando(uint16_t(t)).comando == 216)
                cad.mostrarSenhaMotorista(uint16_t(t));
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QStringList mostradas;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            if (c.titulo == QStringLiteral("Mostrar Senha do motorista"))
                mostradas << c.texto;
        QCOMPARE(mostradas, senhas);
    }

    // The register's list: the state's rows in the order of the list widget's own sort, each
    // with its id and the generic driver's tooltip; the name filter then hides every other row,
    // folding case as QString does (final sigma, letters outside the basic plane).
    void listaEFiltro_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("visiveis");
        const QStringList todos = {"*MOTORISTA GENÉRICO", "Ana Jose", "JOSÉ BRAGA", "Jose da Silva", "Sofia Σ",
                                   "josé almeida", "zeca", "\U00010400 Teste"};
        QTest::newRow("vazio") << QString() << todos;
        QTest::newRow("começo, outra caixa") << "JOS" << QStringList{"JOSÉ BRAGA", "Jose da Silva", "josé almeida"};
        QTest::newRow("fim") << "jose" << QStringList{"Ana Jose", "Jose da Silva"};
        QTest::newRow("acento") << "josé" << QStringList{"JOSÉ BRAGA", "josé almeida"};
        QTest::newRow("meio não") << "BRA" << QStringList();
        QTest::newRow("sigma final") << "ς" << QStringList{"Sofia Σ"};
        QTest::newRow("fora do plano básico") << "\U00010428" << QStringList{"\U00010400 Teste"};
        QTest::newRow("texto inteiro") << "*motorista genérico" << QStringList{"*MOTORISTA GENÉRICO"};
        QTest::newRow("maior que os textos") << "zeca zeca zeca" << QStringList();
    }

    void listaEFiltro()
    {
        QFETCH(QString, filtro);
        QFETCH(QStringList, visiveis);
        frmCadMotorista cad(nullptr, &conf);
        auto* lista = campo<QListWidget>(&cad, "lstwMotoristas");
        auto* nome = campo<QLineEdit>(&cad, "ledFiltroNome");
        campo<QRadioButton>(&cad, "rbAtivo")->setChecked(true);
        const QList<QStringList> linhas = {{"1", "josé almeida", "", "0"},     {"2", "JOSÉ BRAGA", "", "0"},
                                           {"3", "Ana Jose", "", "0"},         {"4", "MOTORISTA GENÉRICO", "", "1"},
                                           {"5", "Zeca Antigo", "2024-01-01", "0"}, {"6", "Sofia Σ", "", "0"},
                                           {"7", "\U00010400 Teste", "", "0"}, {"8", "  Jose   da  Silva ", "", "0"},
                                           {"9", "zeca", "", "0"}};
        // The order the list widget's sort gives the same texts.
        QListWidget ordenada;
        for (const QStringList& l : linhas)
            if (l.at(2).isEmpty())
                ordenada.addItem(frmCadMotorista::textoItem(l));
        ordenada.sortItems(Qt::AscendingOrder);
        QStringList textos;
        for (int i = 0; i < ordenada.count(); ++i)
            textos << ordenada.item(i)->text();
        QCOMPARE(textos.size(), 8);

        const auto receber = [&](const QList<QStringList>& l) {
            cad.getListaMotoristasOk(l, conf.novoComando(316, QVariant(), &cad));
        };
        // The sorted texts that are among v.
        const auto naOrdem = [&](const QStringList& v) {
            QStringList r;
            for (const QString& t : textos)
                if (v.contains(t))
                    r << t;
            return r;
        };
        QCOMPARE(naOrdem(visiveis).size(), visiveis.size());
        const auto mostrados = [&] {
            QStringList r;
            for (int i = 0; i < lista->count(); ++i)
                if (!lista->isRowHidden(i))
                    r << lista->item(i)->text();
            return r;
        };
        receber(linhas);
        QStringList lidos;
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem* item = lista->item(i);
            lidos << item->text();
            const QStringList& origem =
                *std::find_if(linhas.begin(), linhas.end(), [item](const QStringList& l) {
                    return l.at(2).isEmpty() && frmCadMotorista::textoItem(l) == item->text();
                });
            QCOMPARE(item->data(Qt::UserRole), QVariant(origem.at(0)));
            QCOMPARE(item->toolTip(), origem.at(3) == "1" ? QStringLiteral("Motorista Genérico") : QString());
        }
        QCOMPARE(lidos, textos);

        // Typed key by key, then erased.
        for (int i = 1; i <= filtro.size(); ++i)
            nome->setText(filtro.left(i));
        QCOMPARE(mostrados(), naOrdem(visiveis));
        nome->clear();
        QCOMPARE(mostrados(), textos);
        nome->setText(filtro);
        QCOMPARE(mostrados(), naOrdem(visiveis));

        // A new list keeps the filter in the box: it shows only the rows the filter matches.
        receber(linhas.mid(0, 4) + linhas.mid(5));
        QCOMPARE(mostrados(), naOrdem(visiveis));
        nome->setText(filtro + QStringLiteral("x"));
        nome->setText(filtro);
        QCOMPARE(mostrados(), naOrdem(visiveis));
        // As many rows as before, other texts.
        QList<QStringList> novas = {{"10", "Jose Novo", "", "0"}};
        for (int i = 1; i < textos.size(); ++i)
            novas.append({QString::number(10 + i), QStringLiteral("Outro %1").arg(i), "", "0"});
        receber(novas);
        QCOMPARE(lista->count(), textos.size());
        nome->clear();
        nome->setText(QStringLiteral("jose"));
        QCOMPARE(mostrados(), QStringList{"Jose Novo"});
    }

    // Emptying the filter shows every row again and keeps the current and selected driver the
    // filter showed; one it hid meanwhile stays unpicked. A filter typed again hides as before.
    void filtroEsvaziadoGuardaEscolha_data()
    {
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<bool>("guardado");
        QTest::newRow("visível") << QStringLiteral("Ana Jose") << true;
        QTest::newRow("oculto") << QStringLiteral("Beto") << false;
    }
    void filtroEsvaziadoGuardaEscolha()
    {
        QFETCH(QString, escolhido);
        QFETCH(bool, guardado);
        frmCadMotorista cad(nullptr, &conf);
        auto* lista = campo<QListWidget>(&cad, "lstwMotoristas");
        auto* nome = campo<QLineEdit>(&cad, "ledFiltroNome");
        campo<QRadioButton>(&cad, "rbAtivo")->setChecked(true);
        cad.getListaMotoristasOk({{"1", "josé almeida", "", "0"}, {"2", "Ana Jose", "", "0"}, {"3", "zeca", "", "0"},
                                  {"4", "Beto", "", "0"}},
                                 conf.novoComando(316, QVariant(), &cad));
        const QList<QListWidgetItem*> achados = lista->findItems(escolhido, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        lista->setCurrentItem(achados.first());
        const auto visiveis = [lista] {
            QStringList r;
            for (int i = 0; i < lista->count(); ++i)
                if (!lista->isRowHidden(i))
                    r << lista->item(i)->text();
            return r;
        };
        nome->setText(QStringLiteral("ana"));
        QCOMPARE(visiveis(), QStringList{"Ana Jose"});
        nome->clear();
        QCOMPARE(visiveis().size(), 4);
        QCOMPARE(lista->currentItem(), guardado ? achados.first() : nullptr);
        QCOMPARE(lista->selectedItems(), guardado ? achados : QList<QListWidgetItem*>());
        nome->setText(QStringLiteral("z"));
        QCOMPARE(visiveis(), QStringList{"zeca"});
        nome->setText(QString());
        QCOMPARE(visiveis().size(), 4);
    }

    // In the C locale the order is that of the list widget's own sort, texts sharing their start
    // or being the start of others included; equal texts keep the answer's order, and each item
    // keeps its id and, a generic driver's, its tooltip.
    void ordemIdsEDicas_data()
    {
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("mesmo início") << QStringList{"Ana Paula 20", "Ana Paula 3", "Ana Paula 100", "Ana Beatriz",
                                                     "Ana", "Ana Paula 20"};
        QTest::newRow("curtos") << QStringList{"Bo", "B", "Bob", "", "Bobo", "Bo b", "A"};
        QTest::newRow("prefixos") << QStringList{"Zeca Zeca", "Zeca", "Zec", "Zeca Z", "zeca"};
        QTest::newRow("fora do plano básico") << QStringList{"\U00010400 B", "\U00010400 A", "\uFFFD", "\uD7FF x",
                                                             "\U00010400"};
        QTest::newRow("genéricos e espaços") << QStringList{"  Ana", "Ana", "Ana  ", "Beto"};
    }
    void ordemIdsEDicas()
    {
        QFETCH(QStringList, nomes);
        QCOMPARE(QLocale().language(), QLocale::C);
        QList<QStringList> linhas;
        QListWidget ordenada;
        for (int i = 0; i < nomes.size(); ++i) {
            linhas.append({QString::number(i + 1), nomes.at(i), "", i == 1 ? "1" : "0"});
            auto* item = new QListWidgetItem(frmCadMotorista::textoItem(linhas.last()));
            item->setData(Qt::UserRole, linhas.last().at(0));
            ordenada.addItem(item);
        }
        ordenada.sortItems(Qt::AscendingOrder);

        frmCadMotorista cad(nullptr, &conf);
        campo<QRadioButton>(&cad, "rbAtivo")->setChecked(true);
        cad.getListaMotoristasOk(linhas, conf.novoComando(316, QVariant(), &cad));
        auto* lista = campo<QListWidget>(&cad, "lstwMotoristas");
        QCOMPARE(lista->count(), ordenada.count());
        for (int i = 0; i < lista->count(); ++i) {
            QCOMPARE(lista->item(i)->text(), ordenada.item(i)->text());
            QCOMPARE(lista->item(i)->data(Qt::UserRole).toString(), ordenada.item(i)->data(Qt::UserRole).toString());
            QCOMPARE(lista->item(i)->toolTip().isEmpty(), lista->item(i)->data(Qt::UserRole).toString() != "2");
        }
    }

    // Outside the C locale the list is in the order of the user's language, the order
    // QString::localeAwareCompare gives (taken on a thread of its own, whose collation is that
    // of the language set here).
    void ordemNoIdioma()
    {
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const QStringList nomes = {"Zeca", "ana", "Éder", "beto", "Álvaro", "Ana", "élan", "", "Beto"};
        QStringList esperados = nomes;
        std::unique_ptr<QThread> fio(QThread::create([&esperados] {
            std::stable_sort(esperados.begin(), esperados.end(),
                             [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
        }));
        fio->start();
        QVERIFY(fio->wait(10000));
        QVERIFY(esperados != QStringList({"", "Ana", "Beto", "Zeca", "ana", "beto", "Álvaro", "Éder", "élan"}));

        frmCadMotorista cad(nullptr, &conf);
        campo<QRadioButton>(&cad, "rbAtivo")->setChecked(true);
        QList<QStringList> linhas;
        for (int i = 0; i < nomes.size(); ++i)
            linhas.append({QString::number(i + 1), nomes.at(i), "", "0"});
        cad.getListaMotoristasOk(linhas, conf.novoComando(316, QVariant(), &cad));
        QLocale::setDefault(antes);
        auto* lista = campo<QListWidget>(&cad, "lstwMotoristas");
        QStringList lidos;
        for (int i = 0; i < lista->count(); ++i) {
            lidos << lista->item(i)->text();
            QCOMPARE(lista->item(i)->data(Qt::UserRole).toString(),
                     QString::number(nomes.indexOf(lista->item(i)->text()) + 1));
        }
        QCOMPARE(lidos, esperados);
    }

    void textoDoItem()
    {
        QCOMPARE(frmCadMotorista::textoItem({"1", "  Jose   da  Silva ", "", "1"}), QStringLiteral("*Jose da Silva"));
        QCOMPARE(frmCadMotorista::textoItem({"2", "Ana", "2024-01-01", "0"}), QStringLiteral("Ana"));
    }
};

QTEST_MAIN(tst_frmmotorista)
#include "tst_frmmotorista.moc"
