// Light and haze are worked out per vertex: every face is flat, and software rendering pays by the pixel.
VARYING vec4 shade;

void MAIN()
{
    vec3 fromCamera = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz - CAMERA_POSITION;
    float range = length(fromCamera);
    vec3 colour = COLOR.rgb;

    if (dot(NORMAL, NORMAL) > 0.5) {
        vec3 normal = normalize(mat3(MODEL_MATRIX) * NORMAL);
        vec3 light = ambientColour * (0.88 + 0.12 * normal.y) + sunColour * max(dot(normal, -sunDirection), 0.0);
        if (gloss > 0.0) {
            // Stands in for the reflection of a studio: a bright band overhead and the glint of the lamp.
            vec3 mirrored = reflect(fromCamera / range, normal);
            light += gloss * (0.22 * sin(5.0 * mirrored.x + 1.0) + 0.18 * mirrored.y);
            light += gloss * pow(max(dot(mirrored, -sunDirection), 0.0), 10.0);
        }
        colour *= light;
    }

    float haze = 1.0 - exp(-hazeDensity * max(range - hazeStart - 1.1 * CAMERA_POSITION.y, 0.0));
    shade = vec4(mix(colour, hazeColour, haze), COLOR.a * strength);
    POINT_SIZE = 7.0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
