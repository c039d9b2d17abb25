#ifndef FRMMOTORISTA_H
#define FRMMOTORISTA_H

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

#include "ui_dlgMotorista.h"

class cliConf;
class QComboBox;
class QWidget;
struct stMotorista;

// Form of one driver: fills from the caller's record and writes it back on a valid save.
class frmMotorista : public QDialog, private Ui::dlgMotorista
{
    Q_OBJECT

public:
    frmMotorista(QWidget* parent, cliConf* conf, stMotorista* motorista, bool duplicar);
    ~frmMotorista() override;

    // Password range check; a value above 65535 shows its box.
    bool validarSenha(const QString& valor);
    // Check digits of a CPF given as its eleven digits.
    static bool validarCpf(const QVector<int>& digitos);

    // The open-file dialog of the photo; tests put their own chooser here.
    using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& titulo, const QString& pasta,
                                                 const QString& filtro)>;
    static EscolhaArquivo escolherArquivo;

signals:
    void exibirSenha(uint32_t motooid);

private slots:
    void on_btnSalvar_clicked();
    void on_btnLoadImagem_clicked();
    void on_ledtSenha_textChanged(QString valor);
    void on_ledtConfSenha_textChanged(QString valor);
    void on_btnSenhaMotorista_clicked();
    void on_chbMotoristaGenerico_clicked(bool checked);
    void on_cmbPais_currentIndexChanged(int index);
    void on_cmbTpDocBr_currentIndexChanged(int index);
    void on_cmbFilial_currentIndexChanged(int index);
    void on_cmbCatCnhBr_currentIndexChanged(int index);
    void on_checkInativacao_clicked();
    void on_ledNome_textChanged(QString arg1);
    void on_cmbTpFunc_currentIndexChanged(int index);
    void on_ledNumDocBr_textChanged(QString arg1);
    void on_ledNumDocAr_textChanged(QString arg1);
    void on_ledCategoriaAr_textChanged(QString arg1);
    void on_ledtLogin_textChanged(QString arg1);

private:
    void configurarValidadores();
    void preencherCombo(QComboBox* combo, const QList<QStringList>& linhas, int colunaId, int colunaNome);
    void carregarMotorista(stMotorista* m, bool duplicando);
    void configurarMotoristaGenerico();
    void mostrarDocumentosPais(int pais);
    void limparDocumentoBr();
    void limparLicencaBr();
    void limparDocumentoAr();
    void mostrarLicencaBr(bool visivel);
    void ajustarTamanho();
    bool validarCampos();
    bool falha(const QString& titulo, const QString& texto, QWidget* foco);
    static void marcar(QWidget* campo, bool invalido);
    static int indiceDoDado(const QComboBox* combo, const QVariant& dado);

    cliConf* conf;
    const uint32_t idBrasil = 1;
    const uint32_t idArgentina = 2;
    stMotorista* motorista;
    // What the form showed of a stored driver: a field still showing it is saved as stored,
    // so a phone the mask cannot show, a date the form cannot read or a group the box does not
    // list is not rewritten.
    struct Mostrado {
        bool carregado = false;
        uint32_t pais = 0;
        QString chaveiro;
        QString login;
        QString senha;
        QString telefoneBr;
        QString celularBr;
        int categoriaBr = -1;
        int grupo = -1;
        QDate contratacao;
        QDate vencCnhBr;
        QDate vencCnhAr;
    };
    Mostrado mostrado;
    // Set while the generic box resets the branch, which must not uncheck it.
    bool resetandoGenerico = false;
};

#endif
