#ifndef FRMMACRO_H
#define FRMMACRO_H

#include <QDialog>
#include <QString>

#include "ui_dlgMacro.h"

// Editor of one Zolb macro: name, text lines with bracketed fields, preview and counter.
// Leaves the composed stored text in lblMacroZolb.
class frmMacro : public QDialog, private Ui::dlgMacro
{
    Q_OBJECT

public:
    frmMacro(const QString& macro, const QString& nome, int pagina, int posicao, QWidget* parent = nullptr);
    ~frmMacro() override;

    QString getNome() const;
    QString getMacro() const;

private slots:
    void trataTexto(QString texto);
    void trataTexto();
    QString trataTextoCampo(QString texto);
    void trataMacro();
    QString trataMacroCampo(QString texto, int linha, int coluna);
    bool verificaMacro();
    void on_btnOk_clicked();
    void on_btnRemover_clicked();
    void on_btnCampoTex_clicked();
    void on_btnCampoNum_clicked();
    void on_btnCampoDat_clicked();
    void on_btnCampoHor_clicked();
    void on_ledtNome_textEdited(QString text);

private:
    void carregarMacro(const QString& macro);
    void montarFontes();
    void contarCaracteres();
    void recolocarTexto(const QString& texto, int cursor);
    void inserirCampo(const QString& obrigatorio, const QString& opcional);
    void avisarLimite();

    int pagina = 0;
    int posicao = 0;
    int contagem = 0;
    QString ultimoTextoValido;
    QString ultimoNome;
};

#endif
