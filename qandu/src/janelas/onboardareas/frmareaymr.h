#ifndef FRMAREAYMR_H
#define FRMAREAYMR_H

#include <QDialog>
#include <QString>

#include "ui_dlgAreaYmr.h"

class QLineEdit;
class cliConf;

// The Ymr area dialog: name, description, centre, size and the corners, kept as the
// corner fields' placeholder texts and computed from the centre (given corners' own, or a
// typed one taken as WGS84 and moved to SAD69) and the size as the map measures it.
class frmAreaYmr : public QDialog, private Ui::dlgAreaYmr
{
    Q_OBJECT

public:
    frmAreaYmr(QWidget* parent, cliConf* conf);
    ~frmAreaYmr() override;

    void limpar();
    QString getNome() const;
    void setNome(const QString& nome);
    QString getDescricao() const;
    void setDescricao(const QString& descricao);
    // A corner as written, not as its field rounds it.
    double getLatSupEsq() const { return lerCanto(LatSupEsq, ledtLatSupEsq); }
    double getLatInfDir() const { return lerCanto(LatInfDir, ledtLatInfDir); }
    double getLongSupEsq() const { return lerCanto(LongSupEsq, ledtLongSupEsq); }
    double getLongInfDir() const { return lerCanto(LongInfDir, ledtLongInfDir); }
    // The corners given here stay as given while the size on their side stays as shown;
    // a change of the centre moves them with it.
    void setLatSupEsq(double v) { guardarCanto(LatSupEsq, ledtLatSupEsq, v); }
    void setLatInfDir(double v) { guardarCanto(LatInfDir, ledtLatInfDir, v); }
    void setLongSupEsq(double v) { guardarCanto(LongSupEsq, ledtLongSupEsq, v); }
    void setLongInfDir(double v) { guardarCanto(LongInfDir, ledtLongInfDir, v); }
    void setLatCentralGrau(const QString& t) { ledtLatCentralGrau->setText(t); }
    void setLatCentralMinuto(const QString& t) { ledtLatCentralMinuto->setText(t); }
    void setLatCentralSegundo(const QString& t) { ledtLatCentralSegundo->setText(t); }
    void setLongCentralGrau(const QString& t) { ledtLongCentralGrau->setText(t); }
    void setLongCentralMinuto(const QString& t) { ledtLongCentralMinuto->setText(t); }
    void setLongCentralSegundo(const QString& t) { ledtLongCentralSegundo->setText(t); }
    void setAltura(int metros) { spbAltura->setValue(metros); }
    void setLargura(int metros) { spbLargura->setValue(metros); }
    // Least area, in square metres, that Ok requires of height times width.
    void setAreaMinima(double metrosQuadrados) { areaMinima = metrosQuadrados; }

public slots:
    // A rectangle with no corners yet (all four 0) opens with the corners of the shown
    // centre and size.
    int exec() override;

private slots:
    void on_btnOk_clicked();
    void leAreaYmrDescricao_textChanged();
    void on_ledtLatCentralGrau_textChanged(const QString& text);
    void on_ledtLatCentralMinuto_textChanged(const QString& text);
    void on_ledtLatCentralSegundo_textChanged(const QString& text);
    void on_ledtLongCentralGrau_textChanged(const QString& text);
    void on_ledtLongCentralMinuto_textChanged(const QString& text);
    void on_ledtLongCentralSegundo_textChanged(const QString& text);
    void on_spbAltura_valueChanged(const QString& str);
    void on_spbLargura_valueChanged(const QString& str);

private:
    enum Canto { LatSupEsq, LatInfDir, LongSupEsq, LongInfDir };
    void calcularCantos();
    // The centre the fields show; false while a degrees field is blank.
    bool centro(double* latitude, double* longitude) const;
    bool semCantos() const;
    void guardarCanto(Canto canto, QLineEdit* campo, double valor);
    // Both corners of a side were given, with a centre shown.
    bool ladoGuardado(Canto a, Canto b) const;
    void escreverCanto(Canto canto, QLineEdit* campo, double valor);
    double lerCanto(Canto canto, const QLineEdit* campo) const;
    // Clamps the degrees the user typed to [-limite, limite]; clears what is not a number.
    static void limitarGraus(QLineEdit* campo, int limite);

    cliConf* conf;
    // The stored name setNome showed.
    QString nomeDado;
    double areaMinima = 0.0;
    // The corners last given through the setters, with the size and centre shown then.
    double cantosGuardados[4] = {};
    unsigned guardados = 0;
    int alturaGuardada = 0;
    int larguraGuardada = 0;
    bool centroGuardadoValido = false;
    double latCentroGuardado = 0.0;
    double longCentroGuardado = 0.0;
    // Each corner as last written, and the text its field got for it.
    double cantosEscritos[4] = {};
    QString textosEscritos[4];
};

#endif
