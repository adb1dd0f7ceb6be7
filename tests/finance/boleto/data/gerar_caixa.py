# Caixa slips worked out independently of the library: modulo 11 digits (weights 9..2, remainder,
# 10 gives 0), the free field with the modality digits interleaved, barcode and digitable line.
from datetime import date
def m11(d):
    s=0;p=9
    for c in reversed(d):
        s+=int(c)*p; p=9 if p==2 else p-1
    r=s%11; return '0' if r==10 else str(r)
def dac(b):
    s=0;p=2
    for c in reversed(b):
        s+=int(c)*p; p=2 if p==9 else p+1
    r=11-s%11
    return '1' if r in (0,1,10,11) else str(r)
def m10(d):
    s=0;p=2
    for c in reversed(d):
        v=int(c)*p; s+=v//10+v%10; p=1 if p==2 else 2
    return str((10-s%10)%10)
def fator(v):
    f=(v-date(1997,10,7)).days
    while f>9999: f-=9000
    return '%04d'%f
def barras(cod,mod,nn,cent,venc):
    n=mod+nn.zfill(15)
    c=cod if len(cod)==7 else cod+m11(cod)
    l=c+n[2:5]+n[0]+n[5:8]+n[1]+n[8:17]; l+=m11(l)
    b='1049'+fator(venc)+'%010d'%cent+l
    b=b[:4]+dac(b)+b[4:]
    return b
def linha(b):
    f1=b[0:4]+b[19:24]; f2=b[24:34]; f3=b[34:44]
    g=lambda f: f[:5]+'.'+f[5:]+m10(f)
    return g(f1)+' '+g(f2)+' '+g(f3)+' '+b[4]+' '+b[5:19]

if __name__ == '__main__':
    print(m11('654321'), m11('14000000000000001'), m11('24000000000098765'))
    for args in [('654321', '14', '98765', 10000, date(2025, 3, 10)),
                 ('654321', '24', '98765', 123456, date(2025, 2, 22)),
                 ('1234567', '11', '123456789012345', 1, date(2025, 3, 10)),
                 ('0005678', '21', '42', 999999, date(2025, 3, 10))]:
        b = barras(*args)
        print(b, linha(b))
