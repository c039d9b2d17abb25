#ifndef DIALOGORETANGULO_H
#define DIALOGORETANGULO_H

#include <QDialog>
#include <QString>

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QVBoxLayout;

// Degrees, minutes and seconds texts of a coordinate: degrees with the sign ("-0" for a
// negative value above -1), whole minutes, seconds with two decimals.
void grausParaTextos(double valor, QString* graus, QString* minutos, QString* segundos);
// The coordinate of those three texts; negative when the degrees text starts with "-".
double textosParaGraus(const QString& graus, const QString& minutos, const QString& segundos);

// A named rectangle given by its centre and size: name, description, the centre in degrees,
// minutes and seconds, height and width in metres and the four corners, which follow the
// centre and the size.
class sDialogoRetangulo : public QDialog
{
    Q_OBJECT

public:
    sDialogoRetangulo(QWidget* parent, const QString& titulo);
    ~sDialogoRetangulo() override;

    // A name given here is read back as given while the field still shows it; a typed one
    // with its blanks simplified.
    void setNome(const QString& nome);
    QString getNome() const;
    void setDescricao(const QString& descricao);
    QString getDescricao() const;
    // The corners given here stay as given while the size on their side stays as shown;
    // a change of the centre moves them with it.
    void setLatSupEsq(double v) { guardarCanto(LatSupEsq, ledLatSupEsq, v); }
    void setLatInfDir(double v) { guardarCanto(LatInfDir, ledLatInfDir, v); }
    void setLongSupEsq(double v) { guardarCanto(LongSupEsq, ledLongSupEsq, v); }
    void setLongInfDir(double v) { guardarCanto(LongInfDir, ledLongInfDir, v); }
    // A corner as written, not as its field rounds it.
    double getLatSupEsq() const { return lerCantoEscrito(LatSupEsq, ledLatSupEsq); }
    double getLatInfDir() const { return lerCantoEscrito(LatInfDir, ledLatInfDir); }
    double getLongSupEsq() const { return lerCantoEscrito(LongSupEsq, ledLongSupEsq); }
    double getLongInfDir() const { return lerCantoEscrito(LongInfDir, ledLongInfDir); }
    void setLatCentralGrau(const QString& t);
    void setLatCentralMinuto(const QString& t);
    void setLatCentralSegundo(const QString& t);
    void setLongCentralGrau(const QString& t);
    void setLongCentralMinuto(const QString& t);
    void setLongCentralSegundo(const QString& t);
    void setAltura(int metros);
    int getAltura() const;
    int getLargura() const;

protected:
    // Resets the common fields: name, empty description, size, blank centre.
    void limparCampos(const QString& nome, int altura, int largura);
    // The corners from the centre and the size.
    void recalcularCantos();
    // Whether the centre fields hold numbers within range.
    bool centroValido() const;
    virtual void escreverCanto(QLineEdit* campo, double valor);
    virtual double lerCanto(const QLineEdit* campo) const;
    // The centre the corners are computed around (the typed one unless shifted).
    virtual void centroCantos(double* latitude, double* longitude) const;

    QLineEdit* ledNome = nullptr;
    QPlainTextEdit* txtDescricao = nullptr;
    QLineEdit* ledLatGrau = nullptr;
    QLineEdit* ledLatMinuto = nullptr;
    QLineEdit* ledLatSegundo = nullptr;
    QLineEdit* ledLongGrau = nullptr;
    QLineEdit* ledLongMinuto = nullptr;
    QLineEdit* ledLongSegundo = nullptr;
    QSpinBox* spnAltura = nullptr;
    QSpinBox* spnLargura = nullptr;
    QLineEdit* ledLatSupEsq = nullptr;
    QLineEdit* ledLatInfDir = nullptr;
    QLineEdit* ledLongSupEsq = nullptr;
    QLineEdit* ledLongInfDir = nullptr;
    QFormLayout* formulario = nullptr;
    QVBoxLayout* caixa = nullptr;

private:
    enum Canto { LatSupEsq, LatInfDir, LongSupEsq, LongInfDir };
    void guardarCanto(Canto canto, QLineEdit* campo, double valor);
    void escreverCantoExato(Canto canto, QLineEdit* campo, double valor);
    double lerCantoEscrito(Canto canto, const QLineEdit* campo) const;
    bool ladoGuardado(Canto a, Canto b, const QSpinBox* tamanho, int mostrado) const;

    bool recalculando = false;
    QString nomeDado;
    // The corners last given through the setters, with the size and centre shown then.
    double cantosGuardados[4] = {};
    // Each corner as last written, and the text its field got for it.
    double cantosEscritos[4] = {};
    QString textosEscritos[4];
    unsigned guardados = 0;
    int alturaGuardada = 0;
    int larguraGuardada = 0;
    double latCentroGuardado = 0.0;
    double longCentroGuardado = 0.0;
};

#endif
