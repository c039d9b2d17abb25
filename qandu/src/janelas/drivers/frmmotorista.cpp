#include "drivers/frmmotorista.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/stmotorista.h"

namespace {

const char* const BORDA_VERMELHA = "border-style: outset;border-width: 1px;border-radius: 2px;border-color: red;";
const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd");
constexpr int TP_DOC_CPF = 2;
constexpr int TP_DOC_CNH = 3;

QRegularExpressionValidator* validador(const char* padrao, QObject* dono)
{
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(padrao)), dono);
}

} // namespace

frmMotorista::EscolhaArquivo frmMotorista::escolherArquivo =
    [](QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) {
        return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
    };

frmMotorista::frmMotorista(QWidget* parent, cliConf* conf, stMotorista* motorista, bool duplicar)
    : QDialog(parent), conf(conf), motorista(motorista)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    configurarValidadores();
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    cmbTpDocBr->addItem(tr("Selecione..."));
    cmbTpDocBr->addItem(tr("RG"), int('R'));
    cmbTpDocBr->addItem(tr("CPF"), int('F'));
    cmbTpDocBr->addItem(tr("CNH"), int('C'));
    cmbTpFunc->addItem(tr("Selecione..."));
    cmbTpFunc->addItem(tr("Agregado"), int('A'));
    cmbTpFunc->addItem(tr("Terceiro"), int('T'));
    cmbTpFunc->addItem(tr("Funcionário"), int('F'));
    cmbPais->addItem(tr("Selecione..."));
    cmbPais->addItem(tr("Brasil"), idBrasil);
    cmbPais->addItem(tr("Argentina"), idArgentina);
    cmbCatCnhBr->addItem(tr("Selecione..."));
    for (const char* c : {"A", "AB", "AC", "AD", "AE", "B", "C", "D", "E"})
        cmbCatCnhBr->addItem(QString::fromLatin1(c), QString::fromLatin1(c));

    carregarMotorista(motorista, duplicar);
}

frmMotorista::~frmMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmMotorista::configurarValidadores()
{
    ledtChaveiro->setValidator(validador("([0-9]|[a-f]){15}", this));
    ledtLogin->setValidator(validador("[0-9]{8}", this));
    ledtSenha->setValidator(validador("[0-9]{5}", this));
    ledtConfSenha->setValidator(validador("[0-9]{5}", this));
    ledNome->setValidator(validador("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)", this));
    ledNumDocAr->setValidator(validador("[a-zA-Z0-9]{20}", this));
    ledCategoriaAr->setValidator(validador(".{0,5}", this));
}

void frmMotorista::marcar(QWidget* campo, bool invalido)
{
    campo->setStyleSheet(invalido ? QString::fromLatin1(BORDA_VERMELHA) : QString());
}

int frmMotorista::indiceDoDado(const QComboBox* combo, const QVariant& dado)
{
    for (int i = 1; i < combo->count(); ++i)
        if (combo->itemData(i).toString() == dado.toString())
            return i;
    return -1;
}

void frmMotorista::preencherCombo(QComboBox* combo, const QList<QStringList>& linhas, int colunaId, int colunaNome)
{
    combo->clear();
    combo->addItem(tr("Selecione..."));
    for (int i = 1; i < linhas.size(); ++i)
        combo->addItem(linhas.at(i).value(colunaNome), linhas.at(i).value(colunaId));
}

void frmMotorista::carregarMotorista(stMotorista* m, bool duplicando)
{
    preencherCombo(cmbFilial, conf->getFiliais(int(m->motooid)), 0, 1);
    preencherCombo(cmbGrupo, conf->getGrupoMotorista(), 0, 1);

    if (m->motooid != 0 || duplicando) {
        cmbFilial->setCurrentIndex(m->motofilioid != 0 ? qMax(0, indiceDoDado(cmbFilial, m->motofilioid)) : 0);
        cmbGrupo->setCurrentIndex(indiceDoDado(cmbGrupo, m->motomogroid));
        ledtChaveiro->setText(QString::number(m->motochaveirooid, 16));
        if (m->motoGenerico) {
            chbMotoristaGenerico->setChecked(true);
            chbMotoristaGenerico->setVisible(true);
            cmbFilial->setCurrentIndex(0);
            cmbGrupo->setCurrentIndex(0);
            cmbFilial->setEnabled(false);
            cmbGrupo->setEnabled(false);
        } else {
            chbMotoristaGenerico->setChecked(false);
            chbMotoristaGenerico->setVisible(false);
        }
        ledNome->setText(m->motonome);
        cmbTpFunc->setCurrentIndex(qMax(0, indiceDoDado(cmbTpFunc, int(m->mototp_mot))));
        dedtDtContratacao->setDate(QDate::fromString(m->motodt_contratacao, FORMATO_DATA));
        ledtLogin->setText(QString::number(m->motologin));
        ledtSenha->setText(QString::number(m->motosenha));
        ledtConfSenha->setText(QString::number(m->motosenha));
        lblImagem->setPixmap(m->pixImg);
        if (m->pixImg.isNull() && !m->fotoIlegivel.isEmpty()) {
            lblImagem->setWordWrap(true);
            lblImagem->setText(tr("Não foi possível ler a foto gravada do motorista."));
        }

        if (m->motopaisid == 0)
            m->motopaisid = idBrasil;
        cmbPais->setCurrentIndex(qMax(0, indiceDoDado(cmbPais, m->motopaisid)));
        if (m->motopaisid == idBrasil) {
            cmbTpDocBr->setCurrentIndex(qMax(0, indiceDoDado(cmbTpDocBr, int(m->mototp_chave))));
            ledNumDocBr->setText(m->motochave);
            cmbCatCnhBr->setCurrentIndex(qMax(0, indiceDoDado(cmbCatCnhBr, m->mototp_cnh.trimmed())));
            dedtVencCnhBr->setDate(QDate::fromString(m->motodt_cnhvenc, FORMATO_DATA));
            ledtTelefoneBr->setText(m->motofone);
            ledtCelularBr->setText(m->motocel);
        } else if (m->motopaisid == idArgentina) {
            ledNumDocAr->setText(m->motochave);
            ledtTelefoneAr->setText(m->motofone);
            ledtCelularAr->setText(m->motocel);
            ledCategoriaAr->setText(m->mototp_cnh.trimmed());
            dedtVencCnhAr->setDate(QDate::fromString(m->motodt_cnhvenc, FORMATO_DATA));
        }
        dtInativacao->setDate(QDate::fromString(m->data_invalidacao, FORMATO_DATA));
        dtInativacao->setEnabled(false);
        checkInativacao->setChecked(!m->data_invalidacao.isEmpty());
        mostrado = {true,
                    m->motopaisid,
                    ledtChaveiro->text(),
                    ledtLogin->text(),
                    ledtSenha->text(),
                    ledtTelefoneBr->text(),
                    ledtCelularBr->text(),
                    cmbCatCnhBr->currentIndex(),
                    cmbGrupo->currentIndex(),
                    dedtDtContratacao->date(),
                    dedtVencCnhBr->date(),
                    dedtVencCnhAr->date()};
    } else {
        checkInativacao->setEnabled(false);
        dtInativacao->setEnabled(false);
        const QDate hoje = QDate::currentDate();
        dedtDtContratacao->setDate(hoje);
        dedtVencCnhBr->setDate(hoje);
        dedtVencCnhAr->setDate(hoje);
        mostrarDocumentosPais(0);
    }
    if (m->motoGenerico) {
        checkInativacao->setEnabled(false);
        dtInativacao->setEnabled(false);
    }
    configurarMotoristaGenerico();
}

void frmMotorista::configurarMotoristaGenerico()
{
    chbMotoristaGenerico->setVisible(conf->isLoginGerenciadora() && motorista->motofilioid == 0);
    if (motorista->motoGenerico)
        chbMotoristaGenerico->setChecked(true);
    btnSenhaMotorista->setEnabled(motorista->motooid != 0);
    for (const QStringList& linha : conf->getMotoristas(false)) {
        if (linha.value(2) == QLatin1String("1")) {
            chbMotoristaGenerico->setEnabled(false);
            chbMotoristaGenerico->setToolTip(tr("Já existe um motorista genérico cadastrado - %1").arg(linha.value(1)));
            break;
        }
    }
    if (motorista->motoGenerico) {
        framDocBr->setVisible(false);
        cmbTpFunc->setEnabled(false);
        cmbPais->setEnabled(false);
        ledtLogin->setReadOnly(true);
    }
    if (motorista->motosenha > 0) {
        ledtSenha->setText(QString::number(motorista->motosenha));
        ledtConfSenha->setText(QString::number(motorista->motosenha));
    }
    ajustarTamanho();
}

void frmMotorista::ajustarTamanho()
{
    gbDadosMotorista->adjustSize();
    frameTopo->adjustSize();
    adjustSize();
}

bool frmMotorista::validarSenha(const QString& valor)
{
    if (valor.toUInt() > 65535) {
        QMessageBox::critical(nullptr, tr("Valor inválido"), tr("Valor máximo para senha: 65.535"), QMessageBox::Ok);
        return false;
    }
    return true;
}

void frmMotorista::mostrarLicencaBr(bool visivel)
{
    for (QWidget* w : {static_cast<QWidget*>(lblCategoriaCnh), static_cast<QWidget*>(cmbCatCnhBr),
                       static_cast<QWidget*>(lblVencCnh), static_cast<QWidget*>(dedtVencCnhBr)})
        w->setVisible(visivel);
}

void frmMotorista::mostrarDocumentosPais(int pais)
{
    framDocBr->setVisible(false);
    framDocAr->setVisible(false);
    if (pais == int(idBrasil)) {
        limparDocumentoBr();
        framDocBr->setVisible(true);
        mostrarLicencaBr(false);
    } else if (pais == int(idArgentina)) {
        limparDocumentoAr();
        framDocAr->setVisible(true);
    }
    ajustarTamanho();
}

void frmMotorista::limparDocumentoBr()
{
    cmbTpDocBr->setCurrentIndex(0);
    ledtTelefoneBr->clear();
    ledtCelularBr->clear();
    limparLicencaBr();
}

void frmMotorista::limparLicencaBr()
{
    ledNumDocBr->clear();
    dedtVencCnhBr->setDate(QDate::currentDate());
    cmbCatCnhBr->setCurrentIndex(0);
}

void frmMotorista::limparDocumentoAr()
{
    ledNumDocAr->clear();
    ledCategoriaAr->clear();
    dedtVencCnhAr->setDate(QDate::currentDate());
    ledtTelefoneAr->clear();
    ledtCelularAr->clear();
}

// ---------------------------------------------------------------- handlers

void frmMotorista::on_ledNome_textChanged(QString arg1)
{
    marcar(ledNome, arg1.isEmpty());
}

void frmMotorista::on_cmbTpFunc_currentIndexChanged(int index)
{
    marcar(cmbTpFunc, index == 0);
}

void frmMotorista::on_cmbCatCnhBr_currentIndexChanged(int index)
{
    marcar(cmbCatCnhBr, index == 0);
}

void frmMotorista::on_ledNumDocBr_textChanged(QString arg1)
{
    marcar(ledNumDocBr, arg1.isEmpty() || arg1 == QLatin1String("..-"));
}

void frmMotorista::on_ledNumDocAr_textChanged(QString arg1)
{
    marcar(ledNumDocAr, arg1.isEmpty());
}

void frmMotorista::on_ledCategoriaAr_textChanged(QString arg1)
{
    marcar(ledCategoriaAr, arg1.isEmpty());
}

void frmMotorista::on_ledtLogin_textChanged(QString arg1)
{
    marcar(ledtLogin, arg1.isEmpty());
}

void frmMotorista::on_ledtSenha_textChanged(QString valor)
{
    validarSenha(valor);
    marcar(ledtSenha, valor.isEmpty());
}

void frmMotorista::on_ledtConfSenha_textChanged(QString valor)
{
    validarSenha(valor);
    marcar(ledtConfSenha, valor.isEmpty() || valor != ledtSenha->text());
}

void frmMotorista::on_cmbPais_currentIndexChanged(int index)
{
    mostrarDocumentosPais(cmbPais->itemData(index).toInt());
    marcar(cmbPais, index == 0);
}

void frmMotorista::on_cmbTpDocBr_currentIndexChanged(int index)
{
    marcar(cmbTpDocBr, index == 0);
    limparLicencaBr();
    if (index == TP_DOC_CPF) {
        ledNumDocBr->setValidator(validador("[0-9]{3}.[0-9]{3}.[0-9]{3}-[0-9]{2}", this));
        ledNumDocBr->setInputMask(QStringLiteral("000.000.000-00"));
        mostrarLicencaBr(false);
    } else if (index == TP_DOC_CNH) {
        ledNumDocBr->setInputMask(QString());
        if (!ledNumDocBr->validator())
            ledNumDocBr->setValidator(validador("[0-9]{20}", this));
        mostrarLicencaBr(true);
    } else {
        ledNumDocBr->setValidator(validador("[0-9]{20}", this));
        ledNumDocBr->setInputMask(QString());
        mostrarLicencaBr(false);
    }
}

void frmMotorista::on_cmbFilial_currentIndexChanged(int index)
{
    preencherCombo(cmbGrupo, conf->getGrupoMotoristaFilioid(cmbFilial->itemData(index).toUInt()), 0, 1);
    if (index == 0) {
        marcar(cmbFilial, true);
        if (conf->isLoginGerenciadora() && !resetandoGenerico) {
            chbMotoristaGenerico->setVisible(true);
            chbMotoristaGenerico->setChecked(false);
        }
    } else {
        marcar(cmbFilial, false);
    }
}

void frmMotorista::on_chbMotoristaGenerico_clicked(bool checked)
{
    if (checked) {
        resetandoGenerico = true;
        cmbFilial->setCurrentIndex(0);
        cmbGrupo->setCurrentIndex(0);
        resetandoGenerico = false;
        ledtLogin->setText(QStringLiteral("999999"));
        ledNumDocBr->clear();
    } else {
        ledtLogin->clear();
    }
    for (QWidget* w : {static_cast<QWidget*>(cmbFilial), static_cast<QWidget*>(cmbGrupo),
                       static_cast<QWidget*>(cmbTpFunc), static_cast<QWidget*>(cmbPais)})
        w->setEnabled(!checked);
    ledtLogin->setReadOnly(checked);
}

void frmMotorista::on_checkInativacao_clicked()
{
    if (!checkInativacao->isChecked())
        return;
    QMessageBox pergunta(QMessageBox::Question, tr("Cadastro de Motorista"),
                         tr("Deseja realmente Inativar este Motorista?"), QMessageBox::NoButton, this);
    QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    if (pergunta.clickedButton() == nao)
        checkInativacao->setChecked(false);
}

void frmMotorista::on_btnLoadImagem_clicked()
{
    const QString arquivo = escolherArquivo(this, tr("Abrir arquivo de foto"), QStringLiteral("/home/Foto"),
                                            tr("Images (*.jpg)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QImage imagem;
    if (!imagem.load(&f, "JPG")) {
        QMessageBox::critical(nullptr, tr("Erro ao carregar foto"), tr("Formato não identificado"), QMessageBox::Ok);
        return;
    }
    if (imagem.height() <= 200 && imagem.width() <= 320) {
        lblImagem->setPixmap(QPixmap::fromImage(imagem));
    } else {
        QMessageBox::critical(nullptr, tr("Tamanho da foto"), tr("O tamanho máximo para foto é 320 X 200"),
                              QMessageBox::Ok);
    }
}

void frmMotorista::on_btnSenhaMotorista_clicked()
{
    hide();
    emit exibirSenha(motorista->motooid);
}
